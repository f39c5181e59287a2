#include "ui/cSelectTool.h"

#include "model/cScenario.h"
#include "session/cSession.h"

#include <algorithm>

void cSelectTool::press(const cMapToolInput& input) {
    const std::vector<cObject*> objects = session().document().objectsAt(input.cell);
    std::vector<cObjectId> selection = session().selection();
    if (input.shift) {
        if (objects.empty())
            return;
        const cObjectId top = objects.front()->id;
        const auto found = std::find(selection.begin(), selection.end(), top);
        if (found != selection.end())
            selection.erase(found);
        else
            selection.push_back(top);
        session().select(selection);
        return;
    }
    size_t next = 0;
    if (selection.size() == 1)
        for (size_t k = 0; k < objects.size(); ++k)
            if (objects[k]->id == selection.front())
                next = (k + 1) % objects.size();
    session().select(objects.empty() ? std::vector<cObjectId>{} : std::vector<cObjectId>{objects[next]->id});
}
