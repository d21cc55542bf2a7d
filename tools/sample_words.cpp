/*
 * Holds the fixed lists that sample months draw their words from and hands them out as spans,
 * which neither copy the lists nor own them. The arrays last as long as the program, so the spans
 * and the views in them stay valid. SampleRandom::pick takes a random number modulo the length of
 * a list, so adding, removing or moving an entry changes the month that a given seed produces.
 */
#include "tools/sample_words.h"

#include <array>

namespace firedesk {

namespace {

// Each of the six districts has four streets, so an even pick over the list gives the districts
// equal shares. The tract is in hundredths: 101 stands for 1.01. The array length has to follow
// the rows, because missing rows would become streets with empty names.
constexpr std::array<SampleStreet, 24> STREETS = {{
    {"ELM ST", "1", 62701, 101},        {"OAK AVE", "1", 62701, 102},       {"MAPLE DR", "1", 62702, 150},
    {"MAIN ST", "1", 62701, 100},       {"WASHINGTON ST", "2", 62702, 200}, {"LINCOLN AVE", "2", 62702, 201},
    {"JEFFERSON ST", "2", 62703, 250},  {"CHERRY LN", "2", 62703, 202},     {"WALNUT ST", "3", 62703, 300},
    {"PARK AVE", "3", 62704, 301},      {"LAKESHORE DR", "3", 62704, 350},  {"MILL RD", "3", 62704, 302},
    {"SECOND ST", "4", 62705, 400},     {"THIRD ST", "4", 62705, 401},      {"RAILROAD AVE", "4", 62705, 450},
    {"DEPOT ST", "4", 62705, 402},      {"HIGHLAND RD", "5", 62706, 500},   {"RIDGE RD", "5", 62706, 501},
    {"COUNTY RD 12", "5", 62707, 550},  {"BIRCH CT", "5", 62706, 502},      {"COLLEGE AVE", "6", 62707, 600},
    {"UNIVERSITY DR", "6", 62707, 601}, {"STATE ST", "6", 62701, 650},      {"RIVER RD", "6", 62707, 602},
}};

// Last and first names are drawn separately, which gives 32 times 24, or 768, different people.
constexpr std::array<std::string_view, 32> LAST_NAMES = {
    "SMITH",  "JOHNSON",  "WILLIAMS", "BROWN",  "JONES",    "MILLER", "DAVIS",   "GARCIA",
    "WILSON", "ANDERSON", "TAYLOR",   "THOMAS", "MOORE",    "MARTIN", "JACKSON", "THOMPSON",
    "WHITE",  "HARRIS",   "CLARK",    "LEWIS",  "ROBINSON", "WALKER", "YOUNG",   "ALLEN",
    "KING",   "WRIGHT",   "SCOTT",    "HILL",   "GREEN",    "ADAMS",  "BAKER",   "NELSON",
};

constexpr std::array<std::string_view, 24> FIRST_NAMES = {
    "JAMES", "MARY",  "JOHN",    "PATRICIA", "ROBERT", "LINDA", "MICHAEL", "BARBARA",
    "DAVID", "SUSAN", "RICHARD", "KAREN",    "JOSEPH", "NANCY", "THOMAS",  "BETTY",
    "PAUL",  "HELEN", "MARK",    "SANDRA",   "DONALD", "DONNA", "GEORGE",  "CAROL",
};

// Officers and firefighters are whole texts with the rank in front, unlike the "LAST, FIRST" form
// that sample_person_name builds.
constexpr std::array<std::string_view, 6> OFFICERS = {
    "CAPT R JOHNSON", "CAPT M DAVIS", "LT K WILSON", "LT S MOORE", "BC A THOMPSON", "CAPT J WHITE",
};

constexpr std::array<std::string_view, 8> FIREFIGHTERS = {
    "FF T MILLER", "FF D CLARK", "FF P LEWIS", "FF G YOUNG", "FF H ALLEN", "FF B KING", "ENG L WRIGHT", "ENG C SCOTT",
};

// Make and model stand in one row so that a pick cannot combine a make with another's model. One
// make has two rows and so twice the chance of the others.
constexpr std::array<SampleVehicle, 10> VEHICLES = {{
    {"CHEVROLET", "CAPRICE"},
    {"FORD", "ESCORT"},
    {"FORD", "F-150"},
    {"DODGE", "ARIES"},
    {"PLYMOUTH", "RELIANT"},
    {"BUICK", "CENTURY"},
    {"TOYOTA", "COROLLA"},
    {"HONDA", "ACCORD"},
    {"OLDSMOBILE", "CUTLASS"},
    {"PONTIAC", "GRAND PRIX"},
}};

}  // namespace

std::span<const SampleStreet> sample_streets() { return STREETS; }
std::span<const std::string_view> sample_last_names() { return LAST_NAMES; }
std::span<const std::string_view> sample_first_names() { return FIRST_NAMES; }
std::span<const std::string_view> sample_officers() { return OFFICERS; }
std::span<const std::string_view> sample_firefighters() { return FIREFIGHTERS; }
std::span<const SampleVehicle> sample_vehicles() { return VEHICLES; }

// Uses two draws of the caller's generator. Any change in that number shifts everything drawn
// afterwards from the same seed.
std::string sample_person_name(SampleRandom& random) {
  return std::string(random.pick(sample_last_names())) + ", " + std::string(random.pick(sample_first_names()));
}

}  // namespace firedesk
