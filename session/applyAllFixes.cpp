#include "session/applyAllFixes.h"

#include "session/cSession.h"

namespace {

// The first problem at or after `from` whose fix is wanted.
bool wanted(const cProblem& problem, const std::string& rule, eCautionedFixes cautioned) {
    return problem.fix && (rule.empty() || problem.rule == rule) &&
           (cautioned == eCautionedFixes::make || problem.fixCaution.empty());
}

size_t nextFixable(const std::vector<cProblem>& problems, size_t from, const std::string& rule,
                   eCautionedFixes cautioned) {
    while (from < problems.size() && !wanted(problems[from], rule, cautioned))
        ++from;
    return from;
}

} // namespace

// A fix that changes nothing leaves its problem in place: the walk passes
// over it; and no more fixes are made than there were problems, so that the
// walk ends whatever a fix leaves behind.
size_t applyAllFixes(cSession& session, const std::string& rule, eCautionedFixes cautioned) {
    const size_t most = session.problems().size();
    size_t made = 0;
    size_t at = nextFixable(session.problems(), 0, rule, cautioned);
    while (at < session.problems().size() && made < most) {
        const size_t stepsBefore = session.history().undoCount();
        const cEdit fix = *session.problems()[at].fix;
        session.apply(fix);
        if (session.history().undoCount() != stepsBefore)
            ++made;
        else
            ++at;
        at = nextFixable(session.problems(), at, rule, cautioned);
    }
    return made;
}
