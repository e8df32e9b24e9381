// Places, districts, streets and place abbreviations of the low-voltage
// network from the customer table "murvask_fe_ns" (columns netz, ort,
// teilort, strasse, kzort). Every lookup binds its values and shows the wait
// cursor while it runs.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QStringList>

class CMurvask_fe_ns {
public:
    // A non-empty network is remembered.
    explicit CMurvask_fe_ns(const CQString& netz);

    const CQString& gib_netz() const { return fnetz; }
    // The empty text, then the distinct non-empty trimmed values, ascending;
    // only the empty text when the query fails (reported). gib_ortliste
    // remembers the network.
    QStringList gib_ortliste(const CQString& netz);
    QStringList gib_teilortliste(const CQString& netz, const CQString& ort) const;
    QStringList gib_strassenliste(const CQString& netz, const CQString& ort, const CQString& teilort) const;
    // The first non-empty kzort of the rows; empty when there is none.
    CQString gib_ortskuerzel(const CQString& netz, const CQString& ort, const CQString& teilort) const;

private:
    CQString fnetz;
};
