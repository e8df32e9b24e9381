// The bare limit of a sector's fault-list run: the shown cells of plain
// structs under a plain sorted key (operator, network, fault number).
#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <cstddef>
#include <functional>
#include <map>
#include <tuple>
#include <vector>

struct SRohStoerung {
    QString evu;
    QString netz;
    QString nummer;
    QString inhalt;
    QString netzname;
    QDateTime meldezeit;
};

using SchluesselRoh = std::tuple<QString, QString, QString>;
using TabelleRoh = std::map<SchluesselRoh, std::vector<QVariant>, std::greater<>>;

// tabelle anew from roh: per row network name, report time, report content,
// then what weitere appends (zellen cells in all); the number of rows.
template <class Weitere>
std::size_t bilde_rohtabelle(const std::vector<SRohStoerung>& roh, TabelleRoh& tabelle, std::size_t zellen_je_zeile,
                             Weitere weitere)
{
    tabelle.clear();
    for (const SRohStoerung& r : roh) {
        std::vector<QVariant> zellen;
        zellen.reserve(zellen_je_zeile);
        zellen.push_back(QVariant(r.netzname));
        zellen.push_back(QVariant(r.meldezeit));
        zellen.push_back(QVariant(r.inhalt));
        weitere(zellen);
        tabelle[SchluesselRoh(r.evu, r.netz, r.nummer)] = std::move(zellen);
    }
    return tabelle.size();
}
