// The customer pages of the fault selection filter: the pick tables of
// customer versions 20 and 36 (free texts stored at once as selection
// strings, filled and emptied through a right-button menu) and the key
// pickers of customer version 5. The filter dialog owns one object and
// forwards its slots to it.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QModelIndex>
#include <QObject>
#include <QStringList>

#include <functional>
#include <optional>

class CQTableView;
class QAbstractButton;
class QLineEdit;
class QMenu;
class QWidget;

// Generator modes of the key pickers.
enum class EVuSchluesselart { leitung, fehlerort, station };

// Services of other subsystems that the pickers call; an empty member: the
// picker reports the function as not implemented and changes nothing.
struct SFilterauswahlDienste {
    // Customer 20 place selection (1 municipality, 2 locality, 3 street):
    // the chosen text; none when cancelled.
    std::function<std::optional<CQString>(QWidget* eltern, int art)> waehle_ort;
    // Values of a column of the customer 36 master tables (2 "MELDENDE_STELLE",
    // 3 "ORGANISATIONSEINHEIT", 5 "ORTSTEIL"), an empty value first.
    std::function<QStringList(int typ)> gib_spaltenwerte;
    // The program's selection list with the heading of column 0 and one row
    // per value: the chosen value; none when cancelled.
    std::function<std::optional<CQString>(QWidget* eltern, const CQString& ueberschrift,
                                          const QStringList& werte)>
        waehle_aus_liste;
    // The supply-interruption generator in its key-pick mode, without a
    // fault: true when a key was picked (the generator stored "key;text" in
    // the mode's filter setting).
    std::function<bool(QWidget* eltern, EVuSchluesselart art)> waehle_vu_schluessel;
};
void setze_filterauswahl_dienste(const SFilterauswahlDienste& dienste);
const SFilterauswahlDienste& gib_filterauswahl_dienste();

class CFilterKundenauswahl : public QObject {
    Q_OBJECT
public:
    // dialog: parent of the menus and of the pickers' dialogs.
    explicit CFilterKundenauswahl(QWidget* dialog);

    // Registers the table of a kind (0 to 6) and its select-all box and
    // connects its right button.
    void setze_tabelle(int art, CQTableView* tabelle, QAbstractButton* alle);

    // The kind of a table (null: the one last right-clicked), -1 for none.
    int gib_tabellenart(CQTableView* tabelle = nullptr) const;
    static CQString gib_tabellenname(int art);
    static CQString gib_tabellenauswahl(int art);
    // Shorter than two characters stores the empty string; other kinds
    // store nothing.
    static void setze_tabellenauswahl(const CQString& auswahl, int art);
    // Removes the whole entry from the kind's selection string.
    static void loesche_tabelleneintrag(const CQString& eintrag, int art);
    // One row per entry of the selection string; none checks the box.
    void aktualisiere_tabelle(CQTableView* tabelle);

    // The context menu of the remembered table: "Löschen" when mit_loeschen,
    // "Hinzufügen" and "Beenden". The caller owns it.
    QMenu* baue_kontextmenue(bool mit_loeschen);
    CQTableView* gib_gemerkte_tabelle() const { return fgemerkt; }

    // Customer 5: runs the generator in the mode and, when a key was picked,
    // shows the text part of the setting in the line edit.
    void waehle_schluessel(EVuSchluesselart art, QLineEdit* anzeige);

public slots:
    void RechteMaustaste(CQTableView* tabelle, const QModelIndex& index);
    void slot_deleteEntry();
    void slot_menuEntry();

private:
    std::optional<CQString> waehle_neuen_eintrag(int art);

    QWidget* fdialog;
    CQTableView* ftabellen[7] = {};
    QAbstractButton* falle[7] = {};
    CQTableView* fgemerkt = nullptr;
};
