// The documents of one district-heating fault: names and descriptions in a
// value store of table e_t_FWdocuments; the files lie in the document folder
// under the fault's file name stem, "_" and the stored name.
#pragma once

#include "sektor/csektordatensatz.h"

#include "foundation/steuer/cobjekt.h"
#include "foundation/steuer/cqstring.h"

#include <QStringList>

#include <utility>

class CFWStoerung;

class CFWDokument : public CObjekt, public CSektorDatensatz {
public:
    ORV_KLASSE

    using Dokumentpaar = std::pair<QStringList, QStringList>;

    // The owner is kept for the object's life.
    explicit CFWDokument(CFWStoerung* stoerung);
    CFWDokument(const CFWDokument&) = delete;
    CFWDokument& operator=(const CFWDokument&) = delete;
    ~CFWDokument() override;

    // Writes nothing.
    void ausgabe(std::ostream& os) const override;

    CFWStoerung* gib_stoerung() const { return fstoerung; }

    // e_fd_l_document (names) and e_fd_l_docdesc (descriptions).
    QStringList gib_stringliste(int spalte) const { return gib_stringlist(spalte); }
    void setze_stringliste(int spalte, const QStringList& liste) { setze_stringlist(spalte, liste); }
    // Names and descriptions position by position; the names decide the
    // length, a missing description is empty.
    void setze_dokumente(const Dokumentpaar& paar);
    const Dokumentpaar& gib_liste() const { return fliste; }

    // The documents block of the fault in the XML file being written; true.
    bool schreibe_xml() const;
    // Files, names and the target's rows; the collected error texts.
    CQString kopiere_dokumente(CFWStoerung& ziel);
    // Files and rows of the owner; problems are logged. Empty text.
    CQString loesche_dokumente();

    // The document folder "/Fernwaerme/DocUploadFolder".
    static CQString gib_dokumentenordner();

private:
    // The fault's file name stem and "_".
    static QString praefix(const CFWStoerung& stoerung);

    CFWStoerung* fstoerung;
    Dokumentpaar fliste;
};
