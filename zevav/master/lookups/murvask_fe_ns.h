// Places, districts, streets and place abbreviations of the low-voltage
// network from the customer table "murvask_fe_ns" (columns ID, netz, ort,
// teilort, strasse, kzort, sta_ab, sta_lang, abgang, kvs), and the recording
// of the station/feeder/cabinet/place/street combinations of a saved fault
// that the table does not hold yet. Every query binds its values and hands
// its rows to the row trace; a failed one is reported under the class, the
// operation and the table.
#pragma once

#include "foundation/core/cbasis.h"
#include "foundation/steuer/cqstring.h"

#include <QStringList>

class CStoerung;

class CMurvask_fe_ns : public CObjekt {
public:
    ORV_KLASSE

    // A non-empty network is remembered.
    explicit CMurvask_fe_ns(const CQString& netz);
    ~CMurvask_fe_ns() override;

    // Writes nothing.
    void ausgabe(std::ostream& os) const override;

    const CQString& gib_netz() const { return fnetz; }
    // The empty text, then the distinct non-empty trimmed values, ascending;
    // only the empty text when the query fails (reported). gib_ortliste
    // remembers the network.
    QStringList gib_ortliste(const CQString& netz);
    QStringList gib_teilortliste(const CQString& netz, const CQString& ort) const;
    QStringList gib_strassenliste(const CQString& netz, const CQString& ort, const CQString& teilort) const;
    // The first non-empty kzort of the rows; empty when there is none.
    CQString gib_ortskuerzel(const CQString& netz, const CQString& ort, const CQString& teilort) const;

    // For a low-voltage fault: every combination of its fault locations
    // (once per cabinet, the second cabinet when it is set) that the table
    // does not know under the remembered network is added. Always empty.
    CQString ergaenze_fehlerorte(const CStoerung& stoerung);
    // A row of the remembered network with the station code and, where they
    // are not empty, feeder, cabinet, place and street; the station name is
    // not compared. Yes for an empty station code; no after a failed query.
    bool find_item(CQString sta_ab, CQString sta_lang, CQString abgang, CQString kvs, CQString ort,
                   CQString strasse);
    // Adds the row under the remembered network (an empty value as NULL);
    // empty, or the error text.
    CQString new_record(CQString sta_ab, CQString sta_lang, CQString abgang, CQString kvs, CQString ort,
                        CQString strasse);

private:
    CQString fnetz;
};
