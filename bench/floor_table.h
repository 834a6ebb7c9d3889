// Each benchmark's figure beside its floor: the best time of the case, the
// best time of its floor measured in the same run, turn about with it, and
// their ratio against the goal. Shared by the native benchmarks and the
// Windows timing program.
#ifndef BENCH_FLOOR_TABLE_H
#define BENCH_FLOOR_TABLE_H

#include <stdio.h>

#include <string>

struct FloorRow {
    std::string name;  // the case
    double case_ms;    // best time of the case
    double floor_ms;   // best time of its floor
    double goal;       // the ratio not to pass
};

// Records a row; a row of the same name is replaced (the last run counts).
void add_floor_row(const FloorRow &row);

// Notes a broken case (a wrong result, a wrong number of host calls): the
// table then fails.
void fail_floor_case(const std::string &name, const std::string &why);

// Prints the rows as a markdown table (a ratio past its goal marked OVER)
// and the broken cases; nothing when there are neither. False when a case
// broke.
bool print_floor_table(FILE *out);

#endif
