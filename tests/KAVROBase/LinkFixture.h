// Small form and list views standing in for the table views in the link tests: their
// class names without the namespace are those of the program's form views.
#pragma once

#include "ShellFixture.h"

#include "framework/FormView.h"

#include <optional>

namespace linktest {

// Records the hints it receives, with a copy of each hint object.
class LinkFormBase : public CFormView {
    Q_OBJECT
public:
    struct Update {
        CView* sender;
        int hint;
        std::optional<CZelle> zelle;
    };
    std::vector<Update> updates;
    void OnUpdate(CView* sender, int hint, CZelle* pHint) override
    {
        updates.push_back({sender, hint, pHint ? std::optional<CZelle>(*pHint) : std::nullopt});
    }
};

class CPlotsFormView : public LinkFormBase {
    Q_OBJECT
};
class CRelevesFormView : public LinkFormBase {
    Q_OBJECT
};
class CSpeciesFormView : public LinkFormBase {
    Q_OBJECT
};
class CAnimalsFormView : public LinkFormBase {
    Q_OBJECT
};
class CSpeciesListStub : public CView {
    Q_OBJECT
};
// A form view that is none of the eight.
class CTaxaFormView : public LinkFormBase {
    Q_OBJECT
};

} // namespace linktest
