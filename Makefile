# The two set-up commands: `make demo` and `make test`. See README.md.

JOBS ?= $(shell nproc)
TEST_BUILD := build/test
RELEASE_BUILD := build/release
PREFIX ?= /usr/local

.PHONY: all deps test killtest demo bench install clean

all: $(RELEASE_BUILD)/firedesk

deps:
	@scripts/install-deps.sh

# The test build runs under AddressSanitizer and UndefinedBehaviorSanitizer;
# the same tests then run on the optimised build, the one departments run,
# since the optimiser can turn a fault that the sanitizers never see into a
# wrong printout.
test: deps
	cmake -S . -B $(TEST_BUILD) -DCMAKE_BUILD_TYPE=Debug -DFIREDESK_SANITIZE=ON > /dev/null
	cmake --build $(TEST_BUILD) -j $(JOBS)
	cd $(TEST_BUILD) && ctest --output-on-failure -j $(JOBS)
	cmake -S . -B $(RELEASE_BUILD) -DCMAKE_BUILD_TYPE=Release > /dev/null
	cmake --build $(RELEASE_BUILD) -j $(JOBS)
	cd $(RELEASE_BUILD) && ctest --output-on-failure -j $(JOBS)

# The kill tests in full: every step of tests/kill/steps killed at every one
# of its file-system calls (`make test` kills each at a few dozen).
killtest: deps
	cmake -S . -B $(TEST_BUILD) -DCMAKE_BUILD_TYPE=Debug -DFIREDESK_SANITIZE=ON > /dev/null
	cmake --build $(TEST_BUILD) -j $(JOBS) --target firedesk kill_shim
	@status=0; for step in tests/kill/steps/*/; do \
	  tests/kill/run_kill_test.sh --full --jobs $(JOBS) $$step $(TEST_BUILD)/firedesk \
	    $(TEST_BUILD)/tests/kill/kill_shim.so || status=1; \
	done; exit $$status

$(RELEASE_BUILD)/firedesk: deps
	cmake -S . -B $(RELEASE_BUILD) -DCMAKE_BUILD_TYPE=Release > /dev/null
	cmake --build $(RELEASE_BUILD) -j $(JOBS)

# Builds, makes the demo data directory demo/ when there is none, and starts
# the suite in it.
demo: $(RELEASE_BUILD)/firedesk
	scripts/make-demo.sh $(RELEASE_BUILD)/firedesk demo
	cd demo && ../$(RELEASE_BUILD)/firedesk

# Benchmarks, from the optimised build.
bench: $(RELEASE_BUILD)/firedesk
	bench/run.sh $(RELEASE_BUILD)

# The binary into PREFIX/bin and the man page into PREFIX/share/man/man1;
# DESTDIR stages the whole tree elsewhere (for a package).
install: $(RELEASE_BUILD)/firedesk
	DESTDIR="$(DESTDIR)" cmake --install $(RELEASE_BUILD) --prefix "$(PREFIX)"

clean:
	rm -rf build
