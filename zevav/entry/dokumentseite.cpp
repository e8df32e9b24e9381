/*
 * Makes the document list usable as a page of the fault entry form: one class is both list widget
 * and page interface, and registriere_dokumentseite installs the factory that creates it under the
 * given parent.
 */
#include "zevav/entry/dokumentseite.h"

#include "zevav/entry/erfassungsseiten.h"
#include "zevav/master/imports/cidocument.h"

#include <QPushButton>

namespace {

class CIDokumentseite : public CIDocument, public CDokumentseite {
public:
    explicit CIDokumentseite(QWidget* eltern) : CIDocument(eltern, CQString("doku")) {}

    QWidget* gib_widget() override { return this; }
    void zeige_stoerung(CStoerung* astoerung) override { setze_stoerung(astoerung); }
    // The list is editable while its add button is enabled.
    void setze_editierbar(bool aeditierbar) override
    {
        feditierbar = aeditierbar;
        if (auto* knopf = findChild<QPushButton*>(QStringLiteral("adddocButton"))) knopf->setEnabled(aeditierbar);
    }
    // Problems of the store are logged by the list itself.
    CQString speichere_dokumente() override
    {
        // The qualifier reaches the list's own method; unqualified, this override would call
        // itself. A page that is not editable stores nothing.
        if (feditierbar) CIDocument::speichere_dokumente();
        return CQString();
    }

private:
    bool feditierbar = true;
};

}  // namespace

void registriere_dokumentseite()
{
    gib_erfassungsseiten().erzeuge_dokumentseite = [](QWidget* eltern, CErfassungsform*) -> CDokumentseite* {
        return new CIDokumentseite(eltern);
    };
}
