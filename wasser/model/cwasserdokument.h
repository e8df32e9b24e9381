// The documents of one water fault: names and descriptions in a value store
// of table e_t_wasserdocuments; the files lie in the folder of
// "/Wasser/DocUploadFolder" under the fault's file stem, "_" and the name.
#pragma once

#include "sektor/csektordokument.h"

#include "foundation/steuer/cobjekt.h"
#include "foundation/steuer/cqstring.h"

class CWasserStoerung;

class CWasserDokument : public CObjekt, public CSektorDokument {
public:
    ORV_KLASSE

    // The owner is kept for the object's life.
    explicit CWasserDokument(CWasserStoerung* stoerung);
    CWasserDokument(const CWasserDokument&) = delete;
    CWasserDokument& operator=(const CWasserDokument&) = delete;
    ~CWasserDokument() override;

    // Writes nothing.
    void ausgabe(std::ostream& os) const override;

    CWasserStoerung* gib_stoerung() const { return fstoerung; }

    // e_wd_l_document (names) or e_wd_l_docdesc (descriptions).
    QStringList gib_liste_spalte(int spalte) const { return gib_stringlist(spalte); }
    void setze_liste_spalte(int spalte, const QStringList& liste) { setze_stringlist(spalte, liste); }

    // The documents element of the fault in the XML file being written; true.
    bool schreibe_xml(bool extra = false) const;
    // Files, names and the target's rows; the collected error texts.
    CQString kopiere_dokumente(CWasserStoerung& ziel);
    // Files and rows of the owner; problems are logged. Empty text.
    CQString loesche_dokumente();
    CQString entferne_dokumente() { return loesche_dokumente(); }

    // "/Wasser/DocUploadFolder".
    static CQString gib_dokumentenordner();

private:
    CWasserStoerung* fstoerung;
};
