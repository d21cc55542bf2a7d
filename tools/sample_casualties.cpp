/*
 * Writes the casualty reports of one incident and keeps the incident's own figures in step with
 * them. add_casualty_reports hands out the numbers, while the two builders fill one report each
 * and raise the matching injury or fatality count on the incident. Civilian reports read the
 * incident's cause, address and occupant phone, so those must be filled in before the reports are
 * made. The reports are appended to the caller's vectors, which may already hold those of other
 * incidents.
 */
#include "tools/sample_casualties.h"

#include "foundation/text.h"
#include "tools/sample_words.h"

namespace firedesk {

namespace {

CivilianCasualtyRecord civilian_report(IncidentMasterRecord& incident, const SampleTime& time, int number,
                                       SampleRandom& random) {
  CivilianCasualtyRecord casualty;
  casualty.casualty_key = make_casualty_key(incident.report_number, number);
  casualty.report_number = incident.report_number;
  casualty.casualty_number = number;
  casualty.last_name = pad_right(random.pick(sample_last_names()), 10);
  casualty.first_name = pad_right(random.pick(sample_first_names()), 9);
  casualty.middle_initial = static_cast<char>('A' + random.below(26));
  casualty.age = random.between(2, 88);
  casualty.birth_month = format_zero_padded(random.between(1, 12), 2);
  // No day goes above 28, so the birthday exists in whichever month was drawn.
  casualty.birth_day = format_zero_padded(random.between(1, 28), 2);
  // The remainder of a negative number is negative in C++, so 100 is added before the second
  // remainder. Age 30 in year 5 gives -25, then 75; without the step the birth year would be
  // negative.
  casualty.birth_year = format_zero_padded(((time.year - casualty.age) % 100 + 100) % 100, 2);
  // An injury after midnight wraps: 10 minutes after 23:55 is stored as 5, that is 0005.
  casualty.injury_time = hhmm_after(time.minute_of_day, random.between(0, 15));
  casualty.address = pad_right(incident.incident_address, 25);
  casualty.phone_area = incident.occupant_phone_area;
  casualty.phone_exchange = incident.occupant_phone_exchange;
  casualty.phone_line = incident.occupant_phone_line;
  casualty.sex = random.chance(500) ? 'M' : 'F';
  casualty.casualty_type = 1;
  casualty.affiliation = 3;
  const bool death = random.chance(100);
  casualty.severity = death ? 2 : 1;
  if (death) casualty.disposition = CodeDigits<1>::of(6);
  // 33 is the factor that fire_cause gives for its asleep kind, so a change to that code has to be
  // made here as well.
  if (incident.ignition_factor.value() == 33) {
    // The fire started with someone falling asleep: they were asleep.
    casualty.condition_before_injury = CodeDigits<1>::of(1);
    casualty.activity_at_time = CodeDigits<1>::of(6);
    casualty.nature_of_injury = CodeDigits<1>::of(3);
    casualty.body_part_injured = CodeDigits<1>::of(7);
  } else if (random.chance(400)) {
    casualty.location_at_ignition = CodeDigits<1>::of(1);
    if (random.chance(500)) casualty.condition_preventing_escape = CodeDigits<1>::of(5);
    casualty.nature_of_injury = CodeDigits<1>::of(random.chance(500) ? 1 : 2);
  } else {
    casualty.nature_of_injury = CodeDigits<1>::of(3);
    casualty.body_part_injured = CodeDigits<1>::of(7);
  }
  (death ? incident.other_fatalities : incident.other_injuries) += 1;
  return casualty;
}

FireServiceCasualtyRecord fire_service_report(IncidentMasterRecord& incident, const SampleTime& time, int number,
                                              SampleRandom& random) {
  FireServiceCasualtyRecord casualty;
  casualty.casualty_key = make_casualty_key(incident.report_number, number);
  casualty.report_number = incident.report_number;
  casualty.casualty_number = number;
  // Packed as month, day, year: 7 February 86 becomes 20786, with no leading zero because it is a
  // number.
  casualty.injury_date = time.month * 10000 + time.day * 100 + time.year;
  casualty.injury_time = hhmm_after(time.minute_of_day, random.between(10, 60));
  casualty.name = pad_right(sample_person_name(random), 20);
  casualty.age = random.between(21, 58);
  casualty.sex = random.chance(900) ? 'M' : 'F';
  casualty.case_severity = CodeDigits<1>::of(random.between(1, 4));
  // Protective equipment coded "not applicable" throughout, which the
  // edit accepts only as a whole for each item.
  casualty.coat_worn = casualty.trousers_worn = CodeDigits<1>::of(9);
  casualty.coat_status = casualty.coat_problem = CodeDigits<1>::of(8);
  casualty.trousers_status = casualty.trousers_problem = CodeDigits<1>::of(8);
  casualty.helmet_worn = casualty.helmet_status = casualty.helmet_problem = CodeDigits<1>::of(8);
  casualty.face_protection_worn = casualty.face_protection_problem = CodeDigits<1>::of(8);
  casualty.breathing_apparatus_worn = casualty.breathing_apparatus_status = CodeDigits<1>::of(8);
  casualty.breathing_apparatus_problem = CodeDigits<2>::of(98);
  casualty.gloves_worn = casualty.gloves_problem = CodeDigits<1>::of(8);
  casualty.special_equipment_worn = casualty.special_equipment_status = CodeDigits<1>::of(8);
  casualty.special_equipment_problem = CodeDigits<1>::of(8);
  incident.fire_service_injuries += 1;
  return casualty;
}

}  // namespace

void add_casualty_reports(IncidentMasterRecord& incident, const SampleTime& time, int civilians, int firefighters,
                          SampleRandom& random, std::vector<CivilianCasualtyRecord>& civilian_reports,
                          std::vector<FireServiceCasualtyRecord>& fire_service_reports) {
  // One counter runs through both loops, because the casualty key is made from the report number
  // and this number alone: two civilians and one firefighter get 1, 2 and 3.
  int number = 0;
  for (int i = 0; i < civilians; ++i) civilian_reports.push_back(civilian_report(incident, time, ++number, random));
  for (int i = 0; i < firefighters; ++i) {
    fire_service_reports.push_back(fire_service_report(incident, time, ++number, random));
  }
  // The report counts are assigned, while the injury figures were added to. A second call for the
  // same incident would start again at 1 and overwrite these counts, so all its casualties go into
  // one call.
  incident.civilian_report_count = civilians;
  incident.fire_service_report_count = firefighters;
}

}  // namespace firedesk
