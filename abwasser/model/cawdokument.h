// The documents of one sewage fault: names and descriptions in a value store
// of table e_t_AWdocuments; the files lie in the folder of
// "/Abwasser/DocUploadFolder" under the fault's document name, "_" and the
// stored name.
#pragma once

#include "sektor/csektordatensatz.h"

#include "foundation/steuer/cobjekt.h"
#include "foundation/steuer/cqstring.h"

#include <QStringList>

#include <utility>

class CAWStoerung;
class CXmlSchreiber;

class CAWDokument : public CObjekt, public CSektorDatensatz {
public:
    ORV_KLASSE

    using Dokumentpaar = std::pair<QStringList, QStringList>;

    // The owner is kept for the holder's life.
    explicit CAWDokument(CAWStoerung* stoerung);
    CAWDokument(const CAWDokument&) = delete;
    CAWDokument& operator=(const CAWDokument&) = delete;
    ~CAWDokument() override;

    // Writes nothing.
    void ausgabe(std::ostream& os) const override;

    CAWStoerung* gib_stoerung() const { return fstoerung; }

    // 392 names, 393 descriptions.
    QStringList gib_spaltenwerte(int spalte) const { return gib_stringlist(spalte); }
    void setze_spaltenwerte(int spalte, const QStringList& werte) { setze_stringlist(spalte, werte); }
    QStringList gib_liste(int spalte) const { return gib_spaltenwerte(spalte); }
    void setze_liste(int spalte, const QStringList& werte) { setze_spaltenwerte(spalte, werte); }
    // Names and descriptions position by position; the shorter list is
    // filled up with empty texts.
    void setze_dokumente(Dokumentpaar paar);
    const Dokumentpaar& gib_dokumentpaar() const { return fpaar; }

    // "/Abwasser/DocUploadFolder".
    static CQString gib_dokumentenordner();
    // The file of a stored name inside the folder; empty when the name would
    // lead out of it or no folder is set.
    CQString gib_dokumentpfad(const CQString& name) const;

    // The documents element, when there are documents; true.
    bool schreibe_dokumente_xml(CXmlSchreiber& schreiber) const;
    // The same with the current writer; true without one.
    bool schreibe_dokumente_xml() const;
    // Files, names and the target's rows; the collected error texts.
    CQString kopiere_dokumente(CAWStoerung& ziel);
    // Files and rows of the owner; problems are logged. Empty text.
    CQString loesche_dokumente();

private:
    CAWStoerung* fstoerung;
    Dokumentpaar fpaar;
};
