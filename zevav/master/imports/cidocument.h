// The documents of an electricity fault: the shared document list bound to
// one fault, filled from and written to the documents table, and the
// class-wide copy, delete and look-up the fault commands, the database
// layer and the lists call. A fault's files are named after its key token
// and "_" in the document folder.
#pragma once

#include "evaluations/documents/cdocument.h"

class CStoerung;

class CIDocument : public CDocument {
    Q_OBJECT
public:
    ORV_KLASSE

    CIDocument(QWidget* parent, const CQString& name, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CIDocument() override;

    void ausgabe(std::ostream& os) const override;

    // Binds the fault (not owned) and shows its documents read afresh from
    // the database; none keeps what is shown.
    void setze_stoerung(CStoerung* stoerung);
    CStoerung* gib_stoerung() const { return fstoerung; }
    // The shown list into the bound fault and the database (errors logged).
    void speichere_dokumente();

    // Copies files and list of quelle to ziel; the problem text, empty on
    // success.
    static CQString kopiere_dokumente(CStoerung& quelle, CStoerung& ziel);
    // Deletes files and rows of the fault; problems go to the log only.
    static CQString loesche_dokumente(CStoerung& stoerung);
    // The documents table holds a row of the fault.
    static bool hat_dokumente(const CStoerung* stoerung);
    static void setze_dokumentenordner(const CQString& ordner);
    static CQString gib_dokumentenordner();
    // Key token of the fault followed by "_".
    static CQString gib_prefix(CStoerung& stoerung);

private:
    CStoerung* fstoerung = nullptr;
};
