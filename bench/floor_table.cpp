// The table of cases beside their floors.
#include "bench/floor_table.h"

#include <vector>

namespace {

// Rows keep the order of their first add_floor_row; a row replaced by name keeps its place in the
// table.
std::vector<FloorRow> rows;
std::vector<std::string> failures;

}  // namespace

void add_floor_row(const FloorRow &row) {
    for (FloorRow &r : rows) {
        if (r.name == row.name) {
            r = row;
            return;
        }
    }
    rows.push_back(row);
}

void fail_floor_case(const std::string &name, const std::string &why) {
    // Each failure is kept as "name: why", in order; the same case can be noted more than once.
    failures.push_back(name + ": " + why);
}

bool print_floor_table(FILE *out) {
    // With nothing recorded, nothing is printed and the result is true.
    if (rows.empty() && failures.empty()) return true;
    fprintf(out, "\n| case | time | floor | ratio | goal |\n|---|---:|---:|---:|---|\n");
    for (const FloorRow &r : rows) {
        double ratio = r.case_ms / r.floor_ms;
        // For example, 12.0 ms against a 8.0 ms floor gives 1.50, which is past a goal of 1.25 and
        // is marked OVER.
        bool over = ratio > r.goal;
        fprintf(out, "| %s | %.1f ms | %.1f ms | %.2f | <= %.2f%s |\n", r.name.c_str(), r.case_ms,
                r.floor_ms, ratio, r.goal, over ? " OVER" : "");
    }
    for (const std::string &f : failures) fprintf(out, "FAILED %s\n", f.c_str());
    // A row marked OVER does not make the result false; only noted failures do.
    return failures.empty();
}
