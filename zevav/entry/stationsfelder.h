// The station and line row of the fault entry form's header as its pickers
// use it, and the behaviour all of its table pickers share.
#pragma once

#include "foundation/core/cbasis.h"
#include "foundation/steuer/cqstring.h"

#include <QList>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>

class CStoerung;
class QLineEdit;
class QWidget;

// Class record of the fault entry form for SQL error reports.
KlassenId stoerungserfassung_klasse();

struct SStationsfelder {
    // Parent of the pickers' dialogs.
    QWidget* form = nullptr;
    QLineEdit* keyUW = nullptr;
    QLineEdit* UW = nullptr;
    QLineEdit* keyleitung = nullptr;
    QLineEdit* leitung = nullptr;
    // The form's own signal block (the line edits still signal).
    std::function<void(bool)> blockiere_signale;
};

// Text of an edit; empty for none.
QString feldtext(const QLineEdit* feld);

// Sets the edits with the form's signals blocked; null edits are left out.
void setze_felder(const SStationsfelder& felder,
                  std::initializer_list<std::pair<QLineEdit*, QString>> werte);

struct SAuswahlliste {
    QString titel;
    QStringList koepfe;
    QList<QStringList> zeilen;
    // A row that matches the current field contents; none when empty.
    std::function<bool(const QStringList& zeile)> vorgewaehlt;
    bool sortiert = false;
};

// One one-column row per text.
QList<QStringList> einzelzeilen(const QStringList& liste);

// The chosen row's texts, one per heading (empty where there is none);
// nothing for an empty list (no dialog) or a rejected dialog.
std::optional<QStringList> waehle_aus_liste(QWidget* eltern, const SAuswahlliste& liste);

// A reader's error text to the program log; nothing when empty.
void melde_lesefehler(const CQString& fehler);

// Services of later subsystems that some pickers use, registered by them.
// Empty: the picker has nothing to offer and does nothing.
struct SStationsdienste {
    // Customer version 29: substation names of a voltage group, and the
    // feeder names of a substation.
    std::function<QStringList(int spgruppe)> quessa_uw_liste;
    std::function<QStringList(int spgruppe, const CQString& uw)> quessa_abzweig_liste;
    // Customer version 5: the supply-interruption generator in its
    // line-choice mode, run modally; true when accepted (it wrote the line
    // key and name into the fault).
    std::function<bool(QWidget* form, CStoerung& stoerung)> morbrin_leitung_waehlen;
    // Customer version 24: the installation-place list, run modally; true
    // when accepted with the chosen number, name and feature-id text.
    std::function<bool(QWidget* form, CStoerung& stoerung, QString& nummer, QString& name,
                       QString& fid)>
        einbauort_waehlen;
    // Customer version 1: the station data of an earth-fault area (medium or
    // other voltage) are loaded, and loading them (an error text, empty on
    // success).
    std::function<bool(int id, bool mittelspannung)> vadro_ist_geladen;
    std::function<CQString(int id, bool mittelspannung)> vadro_lese_daten;
};
SStationsdienste& gib_stationsdienste();

// Customer version 29: substation, then feeder or line, by name.
void quessa_uw_waehlen(CStoerung& stoerung, const SStationsfelder& felder, int spgruppe);
void quessa_abzweig_waehlen(CStoerung& stoerung, const SStationsfelder& felder, int spgruppe);
// Customer version 5: the line through the generator; true when accepted
// (the line fields then show the fault's line).
bool morbrin_leitung_waehlen(CStoerung& stoerung, const SStationsfelder& felder);
