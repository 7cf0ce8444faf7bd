// The layout check's baseline for the screen tests: a finding keyed as the list files name it, the by-design
// exceptions, the audit of a screen's trees at the tests' screen size, and the comparison with the list of
// findings still to mend (which prints the full report and writes the current list beside the temp files).
#pragma once

#include <fmt/format.h>
#include <fnmatch.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/LayoutAudit.h"
#include "game/resources/LocalizationTable.h"

namespace layoutbaseline {

namespace fs = std::filesystem;

constexpr int kAuditWidth = 720;
constexpr int kAuditHeight = 1280;

// One finding of one screen, as the baseline and the exceptions name it.
struct ScreenFinding {
    std::string screen;
    engine::ui::AuditFinding finding;

    // "screen | kind | node path | subject", without trailing spaces (as the list files keep it).
    std::string key() const {
        std::string line = fmt::format("{} | {} | {} | {}", screen, engine::ui::auditKindName(finding.kind),
                                       finding.nodePath, finding.subject);
        while (line.back() == ' ')
            line.pop_back();
        return line;
    }
};

// The lines of a list file without blank lines and "#" comments.
inline std::vector<std::string> listLines(const fs::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        while (!line.empty() && (line.back() == ' ' || line.back() == '\r'))
            line.pop_back();
        if (line.empty() || line.front() == '#') continue;
        lines.push_back(line);
    }
    return lines;
}

// A by-design exception: a pattern ("*" for any run of characters) over a finding's key, and its reason.
struct Exception {
    std::string pattern;
    std::string reason;
};

inline std::vector<Exception> readExceptions(const fs::path& file) {
    std::vector<Exception> out;
    for (const std::string& line : listLines(file)) {
        const size_t cut = line.rfind(" || ");
        Exception entry;
        entry.pattern = cut == std::string::npos ? line : line.substr(0, cut);
        entry.reason = cut == std::string::npos ? "" : line.substr(cut + 4);
        out.push_back(std::move(entry));
    }
    return out;
}

inline fs::path layoutFolder() {
    return fs::path(VEXBOLT_SOURCE_DIR) / "tests" / "game" / "layout";
}

// The findings of the trees `roots` drawn together in `world` at the audit size, named `screen`; `backdrop`
// is the frame without its texts, drawn when empty (reset it when the screen changes).
inline std::vector<ScreenFinding> audit(const engine::World& world, const std::string& screen,
                                        std::span<const engine::GameObject* const> roots,
                                        std::optional<engine::RgbImage>& backdrop) {
    std::string error;
    if (!backdrop) backdrop = engine::ui::renderBackdrop(world, {kAuditWidth, kAuditHeight}, error);
    EXPECT_TRUE(backdrop.has_value()) << error;
    engine::ui::AuditOptions options;
    options.screen = {kAuditWidth, kAuditHeight};
    options.backdrop = backdrop ? &*backdrop : nullptr;
    options.isTextKey = [](std::string_view text) {
        return LocalizationTable::getInstance().FindText(text, "en") != nullptr;
    };
    std::vector<ScreenFinding> out;
    for (engine::ui::AuditFinding& finding : engine::ui::auditLayout(roots, options))
        out.push_back({screen, std::move(finding)});
    return out;
}

// Compares with the baseline (the list still to mend) after the by-design exceptions; prints the report.
inline void compare(const std::vector<ScreenFinding>& findings, const std::string& part) {
    const std::vector<Exception> exceptions = readExceptions(layoutFolder() / "by-design.txt");
    for (const Exception& exception : exceptions)
        EXPECT_FALSE(exception.reason.empty())
            << "a by-design exception without its reason: " << exception.pattern;
    std::multiset<std::string> found;
    std::map<std::string, int> byKind;
    std::map<std::string, int> byScreen;
    std::ostringstream report;
    report << "Layout findings (" << part << "):\n";
    for (const ScreenFinding& f : findings) {
        const std::string key = f.key();
        const bool excepted = std::ranges::any_of(
            exceptions, [&](const Exception& e) { return fnmatch(e.pattern.c_str(), key.c_str(), 0) == 0; });
        if (excepted) continue;
        found.insert(key);
        ++byKind[std::string(engine::ui::auditKindName(f.finding.kind))];
        ++byScreen[f.screen];
        report << "  " << f.screen << " | " << engine::ui::auditKindName(f.finding.kind) << " | "
               << f.finding.nodePath << " | " << f.finding.detail << "\n";
    }
    report << "By kind:";
    for (const auto& [kind, count] : byKind)
        report << " " << kind << " " << count;
    std::vector<std::pair<int, std::string>> screens;
    for (const auto& [screen, count] : byScreen)
        screens.emplace_back(-count, screen);
    std::ranges::sort(screens);
    report << "\nMost findings:";
    for (size_t i = 0; i < std::min<size_t>(screens.size(), 10); ++i)
        report << "\n  " << -screens[i].first << " " << screens[i].second;
    std::cout << report.str() << std::endl;

    // The current list, to copy over the baseline once screens are mended.
    std::string fileName = part;
    std::ranges::replace(fileName, ':', '-');
    std::ranges::replace(fileName, '/', '-');
    const fs::path current = fs::path(::testing::TempDir()) / ("layout-findings-" + fileName + ".txt");
    {
        std::ofstream out(current);
        for (const std::string& key : found)
            out << key << "\n";
    }
    std::multiset<std::string> known;
    for (const std::string& line : listLines(layoutFolder() / "known-findings.txt"))
        if (line.starts_with(part + " ") || line.starts_with(part + "/")) known.insert(line);
    std::vector<std::string> added;
    std::vector<std::string> gone;
    std::ranges::set_difference(found, known, std::back_inserter(added));
    std::ranges::set_difference(known, found, std::back_inserter(gone));
    std::string addedText;
    for (const std::string& line : added)
        addedText += "\n  " + line;
    std::string goneText;
    for (const std::string& line : gone)
        goneText += "\n  " + line;
    EXPECT_TRUE(added.empty()) << added.size() << " new layout findings (mend the screen):" << addedText
                               << "\nthe current list is " << current;
    EXPECT_TRUE(gone.empty()) << gone.size()
                              << " baseline lines no longer occur (take them out of known-findings.txt):"
                              << goneText << "\nthe current list is " << current;
}

}  // namespace layoutbaseline
