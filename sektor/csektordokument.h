// The document list of a sector's fault: names and descriptions in two list
// columns of the documents table, and a second copy of both lists that the
// exchange import appends to. The files lie in one folder, each named after
// the fault's file stem, "_" and the stored name.
#pragma once

#include "sektor/csektordatensatz.h"

#include "foundation/steuer/cqstring.h"

#include <QStringList>

#include <utility>

class CSektorDokument : public CSektorDatensatz {
public:
    using Dokumentpaar = std::pair<QStringList, QStringList>;

    // The table is not owned; the columns hold the names and descriptions.
    CSektorDokument(const CDBTabelle* tabelle, int spalte_namen, int spalte_beschreibungen);
    ~CSektorDokument() override;

    Dokumentpaar gib_dokumentliste() const { return fliste; }
    // Names and descriptions position by position; the names decide the
    // length, a missing description is empty.
    void setze_dokumentliste(const Dokumentpaar& paar);

    int gib_spalte_namen() const { return fspalte_namen; }
    int gib_spalte_beschreibungen() const { return fspalte_beschreibungen; }

protected:
    // The documents element into the current writer when there are names;
    // nothing without a writer.
    void schreibe_dokumente_xml(const CQString& ordner, const QString& stamm) const;
    // Copies the files of quelle_stamm + "_" to ziel_stamm + "_", gives ziel
    // the names with the prefix replaced and the descriptions (both copies).
    // The file errors.
    QString kopiere_dokumente_nach(const CQString& ordner, const QString& quelle_stamm, const QString& ziel_stamm,
                                   CSektorDokument& ziel) const;
    // Deletes the files of stamm + "_"; the file errors.
    static QString loesche_dokumentdateien(const CQString& ordner, const QString& stamm);

private:
    int fspalte_namen;
    int fspalte_beschreibungen;
    Dokumentpaar fliste;
};
