// SPDX-License-Identifier: GPL-3.0-or-later
#include <nlohmann/json.hpp>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

// Reads the JSON reports of the benchmark programs (their aggregates over repetitions) and prints
// one Markdown table: each figure's median and spread beside its target. Exits 1 if a target is
// missed, 2 on a report it cannot read.
namespace {

using nlohmann::json;

// What a figure is held to, by the start of its name: the first target whose start it has.
struct Target {
    std::string family;  // the start of the names it holds
    std::string figure;  // the field of the median that the target is about
    // True when the limit is a ceiling, false when it is a floor.
    bool atMost;
    // In the unit the report uses for the figure, as Met converts nothing: 2000 means 2 µs for a
    // report in ns, but 2 ms for one in µs.
    double limit;
    std::string text;
};

// The order matters, since TargetOf stops at the first match: "windows/save" must stand before
// "windows/", or its real_time would be held to 2 instead of its ratio to 4.
const std::vector<Target> kTargets{
    {"action/", "real_time", true, 2000, "≤ 2 µs"},
    {"session/", "items_per_second", false, 1e6, "≥ 1,000,000 actions/s"},
    {"redraw/", "real_time", true, 2000, "≤ 2 ms, only changed widgets"},
    {"hero/", "real_time", true, 5, "≤ 5 ms"},
    {"print/", "real_time", true, 1000, "≤ 1 s"},
    {"windows/first undo", "real_time", true, 5, "≤ 5 ms"},
    {"windows/save", "ratio", true, 4, "≤ 4 × the atomic write of its bytes"},
    {"windows/open", "ratio", true, 10, "≤ 10 × the read of the file"},
    {"windows/", "real_time", true, 2, "≤ 2 ms"},
    {"heroes/menu", "real_time", true, 16, "≤ 16 ms"},
    {"heroes/roster opening", "real_time", true, 50, "≤ 50 ms"},
    {"heroes/roster", "real_time", true, 16.7, "≤ a frame (16.7 ms)"},
    {"startup/", "ratio", true, 1.2, "≤ 1.2 × minimal Qt"},
    {"cpu/", "ratio", true, 2, "≤ 2 × minimal Qt"},
    {"memory/hero sheet open, beside a minimal window", "ratio", true, 1.08,
     "≤ 1.08 × minimal Qt of the sheet's size"},
    {"memory/", "ratio", true, 1.15, "≤ 1.15 × minimal Qt"},
};

const Target* TargetOf(const std::string& name) {
    for (const Target& t : kTargets) {
        // Searching backwards from position 0 can match only at the start of the name, so this is
        // a prefix test.
        if (name.rfind(t.family, 0) == 0) return &t;
    }
    return nullptr;
}

// "action/plus: Force/min_time:0.050/manual_time" -> "action/plus: Force"
std::string Shown(std::string name) {
    for (const char* suffix : {"/min_time:", "/iterations:", "/manual_time", "/real_time"}) {
        if (const auto at = name.find(suffix); at != std::string::npos) name.erase(at);
    }
    return name;
}

// The spread of a figure that is always 0 is written NaN, which JSON lacks: it reads as null.
std::string WithoutNaN(std::string text) {
    for (const std::string nan : {"-nan", "-NaN", "NaN", "nan"}) {
        const std::string written = ": " + nan;
        // The search restarts from the beginning each time, and ends because the replacement holds
        // none of the spellings looked for.
        for (std::size_t at; (at = text.find(written)) != std::string::npos;) {
            text.replace(at, written.size(), ": null");
        }
    }
    return text;
}

double NumberIn(const json& j) { return j.is_number() ? j.get<double>() : 0.0; }

// One line of the table, filled by main from the aggregates of one benchmark. The median keeps its
// fields under their JSON names, so that Figures and Met can look up any counter.
struct Row {
    std::string name;
    std::map<std::string, json> median;
    // A fraction, not a percentage: 0.034 is printed as 3.4 %.
    double cv = 0;
};

std::string Number(double x, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, x);
    return text;
}

// Only nanoseconds change unit, from 1000 up: 640 gives "640 ns" and 1530 gives "1.53 µs". A unit
// not listed here is printed as it stands, with three decimals.
std::string Time(double value, const std::string& unit) {
    const std::string micro = "\xC2\xB5";
    if (unit == "ns")
        return value >= 1000 ? Number(value / 1000, 2) + " " + micro + "s"
                             : Number(value, 0) + " ns";
    if (unit == "us") return Number(value, 0) + " " + micro + "s";
    if (unit == "ms") return Number(value, 1) + " ms";
    return Number(value, 3) + " " + unit;
}

// Chooses the wording by the part of the name before the first slash, or by a longer start for two
// of the "windows" figures; other names get their time alone. A counter that the report lacks
// shows as 0, but real_time must be there, which main checks before the call.
std::string Figures(const Row& r) {
    const std::string family = r.name.substr(0, r.name.find('/'));
    const std::string unit = r.median.at("time_unit").get<std::string>();
    const double time = NumberIn(r.median.at("real_time"));
    auto counter = [&](const char* key) {
        return r.median.count(key) ? NumberIn(r.median.at(key)) : 0.0;
    };
    if (family == "session") {
        return Number(counter("items_per_second") / 1e6, 2) + " M actions/s (" + Time(time, unit) +
               " for the session)";
    }
    if (family == "redraw") {
        return Time(time, unit) + "; " + Number(counter("records_changed"), 1) +
               " records changed, " + Number(counter("widgets_painted"), 1) + " widgets painted, " +
               Number(counter("painted_unchanged"), 1) + " needlessly";
    }
    if (family == "help") {
        return Time(time, unit) + " for " + Number(counter("controls"), 0) + " controls";
    }
    if (r.name.rfind("windows/save", 0) == 0) {
        return Time(time, unit) + ": " + Number(counter("ratio"), 1) + " × the write (" +
               Number(counter("write_ms"), 1) + " ms)";
    }
    if (r.name.rfind("windows/open", 0) == 0) {
        return Time(time, unit) + ": " + Number(counter("ratio"), 0) + " × the read (" +
               Number(counter("read_ms"), 2) + " ms)";
    }
    if (family == "startup" || family == "cpu") {
        return Number(counter("program_ms"), 1) + " ms vs " + Number(counter("minimal_ms"), 1) +
               " ms: ratio " + Number(counter("ratio"), 2);
    }
    if (family == "memory") {
        // The counters are in KiB: 51200 is shown as 50.0 MiB.
        return Number(counter("program_KiB") / 1024, 1) + " MiB vs " +
               Number(counter("minimal_KiB") / 1024, 1) + " MiB: ratio " +
               Number(counter("ratio"), 2);
    }
    return Time(time, unit);
}

// Gives three answers: met, missed, or nothing when the name has no target or the median lacks the
// figure.
std::optional<bool> Met(const Row& r) {
    const Target* t = TargetOf(r.name);
    if (!t || !r.median.count(t->figure)) return std::nullopt;
    const double value = NumberIn(r.median.at(t->figure));
    // The limit itself still meets the target, in both directions.
    bool met = t->atMost ? value <= t->limit : value >= t->limit;
    // A redraw has a second condition: within its time limit, it still misses the target if any
    // widget was painted unchanged.
    if (t->family == "redraw/" && r.median.count("painted_unchanged")) {
        met = met && NumberIn(r.median.at("painted_unchanged")) == 0;
    }
    return met;
}

}  // namespace

// Reads all the reports before printing, so one that cannot be read leaves no partial table
// behind.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: veldranox-bench-table REPORT.json...\n";
        return 2;
    }
    std::vector<Row> rows;
    json context;
    for (int i = 1; i < argc; ++i) {
        std::ifstream in(argv[i]);
        const std::string text((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
        // With exceptions turned off, malformed JSON comes back as a discarded value, tested just
        // below.
        json report = json::parse(WithoutNaN(text), nullptr, false);
        // The buffer iterators leave the stream's state alone, so a failed stream here means that
        // the file did not open.
        if (!in || report.is_discarded() || !report.contains("benchmarks")) {
            std::cerr << argv[i] << ": not a benchmark report\n";
            return 2;
        }
        if (context.is_null()) context = report["context"];
        for (const json& b : report["benchmarks"]) {
            // The entries of single repetitions are passed over; only their aggregates count.
            if (b.value("run_type", "") != "aggregate") continue;
            const std::string name = Shown(b.value("run_name", ""));
            // Aggregates of one benchmark are gathered while they follow each other: a row starts
            // when the shortened name differs from the last row's. A name that comes back later
            // gets a second row.
            if (rows.empty() || rows.back().name != name) rows.push_back(Row{name, {}, 0});
            const std::string aggregate = b.value("aggregate_name", "");
            if (aggregate == "median") {
                for (auto it = b.begin(); it != b.end(); ++it) rows.back().median[it.key()] = *it;
            } else if (aggregate == "cv") {
                rows.back().cv = NumberIn(b.value("real_time", json()));
            }
        }
    }

    std::cout << "Machine: " << context.value("num_cpus", 0) << " CPUs at "
              << context.value("mhz_per_cpu", 0) << " MHz, load average";
    for (const json& load : context.value("load_avg", json::array())) {
        std::cout << " " << Number(NumberIn(load), 2);
    }
    std::cout << " at the start; " << context.value("date", "") << "\n\n";
    std::cout << "| benchmark | median | spread (cv) | target | met |\n";
    std::cout << "|---|---|---|---|---|\n";
    bool allMet = true;
    for (const Row& r : rows) {
        // A row that received no median has no figure to show, and does not weigh on the exit
        // status.
        if (!r.median.count("real_time")) continue;
        const Target* t = TargetOf(r.name);
        const std::optional<bool> met = Met(r);
        // True only when the optional holds false; an empty one does not compare equal, so a
        // figure without a verdict leaves the exit status alone.
        if (met == false) allMet = false;
        std::cout << "| " << r.name << " | " << Figures(r) << " | " << Number(r.cv * 100, 1)
                  << " % | " << (t ? t->text : "none") << " | "
                  << (met ? (*met ? "yes" : "**no**") : "") << " |\n";
    }
    return allMet ? 0 : 1;
}
