/*
 * Checks the quick fixes offered with problems. Each case writes an INI text to a temporary
 * folder, opens it, finds the problem of one rule and applies its fix. The saved file is then
 * compared with the opened text as sorted lines, so only the entries the fix touched may differ.
 * Every fix must be a single undo step, and undoing it must bring the problem back. applyAllFixes
 * must fix every problem of one rule, or of all rules for an empty name, as one step per problem.
 */
#include "session/applyAllFixes.h"
#include "session/cSession.h"

#include "fixtures/GameState.h"
#include "fixtures/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

// Put in front of every case's text; these lines appear in both the opened and the saved file, so
// they never show among the differences.
const char* const kHuman = "[Harkonnen]\r\nBrain=Human\r\nMaxUnit=20\r\n";

// Drops a trailing carriage return so CRLF and LF lines compare equal, and sorts the lines because
// set_difference needs sorted ranges.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line.back() == '\r' ? line.substr(0, line.size() - 1) : line);
    std::sort(lines.begin(), lines.end());
    return lines;
}

// The lines of `a` that `b` does not have.
std::vector<std::string> linesOnlyIn(const std::string& a, const std::string& b) {
    const std::vector<std::string> left = linesOf(a), right = linesOf(b);
    std::vector<std::string> only;
    // Line order is ignored, so a line that only moved counts as unchanged; a repeated line counts
    // once per copy, as set_difference does.
    std::set_difference(left.begin(), left.end(), right.begin(), right.end(), std::back_inserter(only));
    return only;
}

class QuickFixesTest : public ::testing::Test {
protected:
    cSession& session() { return game.session(); }
    // Each call replaces whatever the session had open with a freshly written MINE.INI.
    void open(const std::string& text) { session().openFile(folder.write("MINE.INI", text)); }
    // Reads the saved file back in binary mode, so the CRLF endings the session wrote reach the
    // comparison unchanged.
    std::string saved() {
        const std::string path = (folder.path() / "SAVED.INI").string();
        session().save(path);
        std::ifstream file(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }
    // Gives the first problem with that rule, or null; the tests call it again after every apply
    // or undo instead of keeping an earlier pointer.
    const cProblem* problemOf(const std::string& rule) {
        const auto& problems = session().problems();
        const auto found =
            std::find_if(problems.begin(), problems.end(), [&](const cProblem& p) { return p.rule == rule; });
        return found == problems.end() ? nullptr : &*found;
    }

    fixtures::GameState game;
    TempDir folder;
};

// One case: a label for failure messages, the text that follows kHuman, the rule whose problem
// gets fixed, and the lines the fix is expected to remove and to add.
struct Fixable {
    const char* what;
    std::string text;
    const char* rule;
    std::vector<std::string> linesGone;
    std::vector<std::string> linesNew;
};

// Each fix is one undoable step that takes its problem away and changes only
// the lines of the entries it fixes.
TEST_F(QuickFixesTest, EachFixEndsItsProblemAndChangesOnlyItsLines) {
    // Example: MapScale=1 allows columns and rows 16 to 47, so unit cell 100 (row 1, column 36) is
    // outside and the fix moves it to 1059 (row 16, column 35); the MaxUnits fix only renames the
    // key and leaves Credits=100 as it was.
    const Fixable cases[] = {
        {"MaxUnits", "[Atreides]\r\nBrain=CPU\r\nMaxUnits=25\r\nCredits=100\r\n", "max-unit-key", {"MaxUnits=25"},
         {"MaxUnit=25"}},
        {"a third Sandworm",
         "[UNITS]\r\nID000=Harkonnen,Worm,256,1000,0,Guard\r\nID001=Harkonnen,Worm,256,1100,0,Guard\r\n"
         "ID002=Harkonnen,Worm,256,1200,0,Guard\r\nID003=Harkonnen,Tank,256,1300,0,Guard\r\n",
         "unit-slots",
         {"ID002=Harkonnen,Worm,256,1200,0,Guard"},
         {}},
        {"a unit outside the play area",
         "[BASIC]\r\nMapScale=1\r\n[UNITS]\r\nID000=Harkonnen,Tank,256,100,64,Guard\r\nID001=Harkonnen,Tank,256,1060,64,Guard\r\n",
         "outside-play-area",
         {"ID000=Harkonnen,Tank,256,100,64,Guard"},
         {"ID000=Harkonnen,Tank,256,1059,64,Guard"}},
        {"a Keep on a Keep",
         "[STRUCTURES]\r\nID000=Harkonnen,Keep,256,2000\r\nID001=Harkonnen,Keep,256,2001\r\nID002=Harkonnen,Lab,256,3000\r\n",
         "overlap",
         {"ID001=Harkonnen,Keep,256,2001"},
         {}},
        {"reinforcement 20",
         "[REINFORCEMENTS]\r\n0=Harkonnen,Tank,Homebase,5\r\n20=Harkonnen,Tank,Homebase,7\r\n2=Harkonnen,Tank,Homebase,9\r\n",
         "reinforcement-key",
         {"20=Harkonnen,Tank,Homebase,7"},
         {"1=Harkonnen,Tank,Homebase,7"}},
    };
    for (const Fixable& c : cases) {
        const std::string text = std::string(kHuman) + c.text;
        open(text);
        const cProblem* problem = problemOf(c.rule);
        ASSERT_TRUE(problem && problem->fix) << c.what;
        // Applying goes through the session, so the fix lands in the history like any other edit
        // and can be undone below.
        session().apply(*problem->fix);
        EXPECT_EQ(session().history().undoCount(), 1u) << c.what;
        EXPECT_EQ(problemOf(c.rule), nullptr) << c.what;
        const std::string after = saved();
        EXPECT_EQ(linesOnlyIn(text, after), c.linesGone) << c.what << "\n" << after;
        EXPECT_EQ(linesOnlyIn(after, text), c.linesNew) << c.what << "\n" << after;
        session().undo();
        EXPECT_NE(problemOf(c.rule), nullptr) << c.what;
    }
}

// Fixing all of a kind makes one step per problem, each fix seeing the ones
// before it: two units outside do not go to the same cell.
TEST_F(QuickFixesTest, FixAllOfAKindMakesAStepEach) {
    open(std::string(kHuman) +
         "[BASIC]\r\nMapScale=1\r\n[UNITS]\r\nID000=Harkonnen,Tank,256,100,64,Guard\r\nID001=Harkonnen,Tank,256,101,64,Guard\r\n"
         "[STRUCTURES]\r\nID000=Harkonnen,Keep,256,2000\r\nID001=Harkonnen,Keep,256,2000\r\n");
    // Units at cells 100 and 101 both lie outside the play area; two steps result, and the second
    // fix sees the first unit already moved, so they end on different cells.
    EXPECT_EQ(applyAllFixes(session(), "outside-play-area"), 2u);
    EXPECT_EQ(session().history().undoCount(), 2u);
    EXPECT_EQ(problemOf("outside-play-area"), nullptr);
    EXPECT_NE(problemOf("overlap"), nullptr) << "other kinds are left alone";
    // An empty rule name fixes every kind still present, and only the two Keeps stacked on cell
    // 2000 remain, so one step.
    EXPECT_EQ(applyAllFixes(session(), ""), 1u);
    EXPECT_EQ(problemOf("overlap"), nullptr);
}

} // namespace
