#include "zevav/entry/dokumentseite.h"

#include "zevav/entry/erfassungsseiten.h"
#include "zevav/master/imports/cidocument.h"

namespace {

class CIDokumentseite : public CIDocument, public CDokumentseite {
public:
    explicit CIDokumentseite(QWidget* eltern) : CIDocument(eltern, CQString("doku")) {}

    QWidget* gib_widget() override { return this; }
    void zeige_stoerung(CStoerung* astoerung) override { setze_stoerung(astoerung); }
    // Problems of the store are logged by the list itself.
    CQString speichere_dokumente() override
    {
        CIDocument::speichere_dokumente();
        return CQString();
    }
};

}  // namespace

void registriere_dokumentseite()
{
    gib_erfassungsseiten().erzeuge_dokumentseite = [](QWidget* eltern, CErfassungsform*) -> CDokumentseite* {
        return new CIDokumentseite(eltern);
    };
}
