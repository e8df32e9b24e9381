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

// The chosen row's texts, one per heading (empty where there is none);
// nothing for an empty list (no dialog) or a rejected dialog.
std::optional<QStringList> waehle_aus_liste(QWidget* eltern, const SAuswahlliste& liste);

// A reader's error text to the program log; nothing when empty.
void melde_lesefehler(const CQString& fehler);
