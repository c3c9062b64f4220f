#include "solver/phase.h"

#include "system/language.h"

namespace solver {

const char* phasetext(Phase phase)
{
    switch (phase) {
    case Phase::linelogic: return _("line logic");
    case Phase::probing: return _("probing");
    case Phase::search: return _("searching");
    case Phase::sat: return _("SAT solver");
    case Phase::searchandsat: return _("searching, SAT solver beside");
    }
    return "";
}

}  // namespace solver
