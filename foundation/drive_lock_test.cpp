#include "foundation/drive_lock.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "tests/support/temp_directory.h"

namespace firedesk {
namespace {

using testing::TempDirectory;

struct DriveRig {
  DriveRig() {
    for (const char* name : {"data", "d1", "d2"}) std::filesystem::create_directory(dir / name);
    drives.insert('A', dir / "d1");
  }
  TempDirectory dir;
  Drives drives;
};

// Another lock on the directory, as another run's would be: a second open
// file of this process is kept apart as another process's is.
bool lockable(const std::filesystem::path& directory) {
  DirectoryLock other;
  return !other.try_acquire(directory, LockMode::exclusive);
}

TEST(DriveLock, HoldsTheDisketteInTheDriveAndFollowsADisketteChange) {
  DriveRig rig;
  DriveLock lock;
  lock.hold(rig.drives, 'A', rig.dir / "data", LockMode::exclusive);
  EXPECT_FALSE(lockable(rig.dir / "d1"));
  // Held again on the same diskette: nothing changes.
  lock.hold(rig.drives, 'A', rig.dir / "data", LockMode::exclusive);
  EXPECT_FALSE(lockable(rig.dir / "d1"));
  rig.drives.insert('A', rig.dir / "d2");
  lock.hold(rig.drives, 'A', rig.dir / "data", LockMode::exclusive);
  EXPECT_TRUE(lockable(rig.dir / "d1"));
  EXPECT_FALSE(lockable(rig.dir / "d2"));
  lock.release();
  EXPECT_TRUE(lockable(rig.dir / "d2"));
}

TEST(DriveLock, ADriveSetToTheDataDirectoryOrNotReadyHoldsNothing) {
  DriveRig rig;
  DirectoryLock run;  // the run's own lock on its data directory
  ASSERT_FALSE(run.try_acquire(rig.dir / "data", LockMode::exclusive));
  rig.drives.insert('A', rig.dir / "data" / ".");
  DriveLock lock;
  EXPECT_NO_THROW(lock.hold(rig.drives, 'A', rig.dir / "data", LockMode::exclusive));
  rig.drives.insert('A', rig.dir / "gone");
  EXPECT_NO_THROW(lock.hold(rig.drives, 'A', rig.dir / "data", LockMode::exclusive));
}

TEST(DriveLock, ADisketteHeldElsewhereIsRefusedWithItsHolder) {
  DriveRig rig;
  DirectoryLock other;
  ASSERT_FALSE(other.try_acquire(rig.dir / "d1", LockMode::shared));
  DriveLock reader;
  EXPECT_NO_THROW(reader.hold(rig.drives, 'A', rig.dir / "data", LockMode::shared));
  DriveLock writer;
  try {
    writer.hold(rig.drives, 'A', rig.dir / "data", LockMode::exclusive);
    ADD_FAILURE() << "the diskette was taken";
  } catch (const DriveInUse& error) {
    const std::string opening = "DRIVE A IS IN USE BY PROCESS " + std::to_string(getpid());
    EXPECT_EQ(error.reason().substr(0, opening.size()), opening);
    EXPECT_LE(error.reason().size(), 78U);
  }
}

TEST(DriveInUseReason, NamesTheHolderAsFullyAsTheLineHolds) {
  const std::string long_command = "firedesk --data /home/clerk/fire/department/data MONTHEND";
  struct Case {
    std::optional<LockHolder> holder;
    std::string reason;
  };
  const Case cases[] = {
      {LockHolder{.pid = 7, .command = "firedesk", .user = "ann", .since = "2027-01-05 10:32:01"},
       "DRIVE B IS IN USE BY PROCESS 7 (FIREDESK, USER ANN, SINCE 2027-01-05 10:32:01)"},
      {LockHolder{.pid = 4077, .command = "firedesk MONTHEND", .user = "clerk", .since = "2027-01-05 10:32:01"},
       "DRIVE B IS IN USE BY PROCESS 4077 (FIREDESK MONTHEND, USER CLERK)"},
      {LockHolder{.pid = 4077, .command = "firedesk --data /home/clerk/data MONTHEND", .user = "clerk", .since = {}},
       "DRIVE B IS IN USE BY PROCESS 4077 (FIREDESK --DATA /HOME/CLERK/DATA MONTHEND)"},
      {LockHolder{.pid = 77, .command = long_command, .user = "clerk", .since = "2027-01-05 10:32:01"},
       "DRIVE B IS IN USE BY PROCESS 77"},
      {LockHolder{.pid = 77, .command = {}, .user = "clerk", .since = {}}, "DRIVE B IS IN USE BY PROCESS 77"},
      {std::nullopt, "DRIVE B IS IN USE BY ANOTHER PROGRAM"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(drive_in_use_reason('B', LockRefusal{c.holder}), c.reason);
  }
}

}  // namespace
}  // namespace firedesk
