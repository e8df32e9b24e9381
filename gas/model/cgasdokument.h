// The documents of one gas fault: names and descriptions in a value store
// of table e_t_gasdocuments; the files lie in the folder of
// "/Gas/DocUploadFolder" under the fault's file name, "_" and the name.
#pragma once

#include "sektor/csektordatensatz.h"

#include "foundation/steuer/cobjekt.h"
#include "foundation/steuer/cqstring.h"

#include <QStringList>

class CGasStoerung;
class CXmlSchreiber;

class CGasDokument : public CObjekt, public CSektorDatensatz {
public:
    ORV_KLASSE

    // The owner is kept for the holder's life.
    explicit CGasDokument(CGasStoerung* stoerung);
    CGasDokument(const CGasDokument&) = delete;
    CGasDokument& operator=(const CGasDokument&) = delete;
    ~CGasDokument() override;

    // Writes nothing.
    void ausgabe(std::ostream& os) const override;

    CGasStoerung* gib_stoerung() const { return fstoerung; }

    // Names reduced to their base name; names that are nothing but a path
    // are dropped together with their description.
    QStringList gib_dokumente() const;
    QStringList gib_beschreibungen() const;
    void setze_dokumente(const QStringList& namen, const QStringList& beschreibungen);

    // "/Gas/DocUploadFolder".
    static CQString gib_dokumentenordner();
    // The file of a document inside the folder, empty when the name would
    // lead out of it or no folder is set.
    CQString gib_dokumentpfad(const CQString& name) const;

    // The documents element, when there are documents; true.
    bool schreibe_dokumente_xml(CXmlSchreiber& schreiber) const;
    // Files, names and the target's rows; the collected messages.
    CQString kopiere_dokumente_nach(CGasStoerung& ziel) const;
    // Files and rows of the owner; problems are logged. Empty text.
    CQString loesche_dokumente();

private:
    CGasStoerung* fstoerung;
};
