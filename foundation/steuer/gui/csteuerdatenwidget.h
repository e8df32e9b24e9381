// The control-data viewer: the sections of the control variables as a tree,
// the variables of a section with their values in a table, editing of the
// values in place, a search over keys, values and descriptions, and an
// information window per variable. Run with exec().
#pragma once

#include "foundation/steuer/cqstring.h"
#include "foundation/steuer/gui/cdialog.h"
#include "foundation/steuer/gui/sted_delegates.h"

#include <QStringList>

#include <map>
#include <string>
#include <vector>

class CEingabeString;
class CSteuerDatenSpeicher;
class CTableWidget;
class CVariableBasis;
class QCheckBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QSplitter;
class QStatusBar;
class QTableWidget;
class QTableWidgetItem;
class QTreeWidget;
class QTreeWidgetItem;

class CSteuerDatenWidget : public CDialog {
    Q_OBJECT
public:
    using CVariablen = std::map<std::string, CVariableBasis*>;

    // The flag is ignored.
    CSteuerDatenWidget(QWidget* eltern, const CQString& name, int flag,
                       Qt::WindowFlags flags = Qt::WindowFlags());
    ~CSteuerDatenWidget() override;

    // Builds list, tree and table for the application mode unless they were
    // built for it already; shows the root section then.
    void fuelle_baum();

    // The variables shown in the current mode.
    const CVariablen& gib_variablen() const { return fvariablen; }
    // Whether a variable passes the mode, store and section rules for mode m.
    static bool ist_sichtbar(const CVariableBasis& variable, unsigned int modus,
                             CSteuerDatenSpeicher* speicher);
    // The HTML text of the information window of a key whose value cell
    // shows wert (passwords already masked, yes/no as "Ja"/"Nein").
    CQString gib_infotext(const CQString& schluessel, const QString& wert);

    // The form, by object name.
    QGridLayout* gridLayout = nullptr;
    QSplitter* splitter = nullptr;
    QTreeWidget* treeWidget = nullptr;
    QPushButton* buttonHelp = nullptr;
    QPushButton* buttonSuchen = nullptr;
    QPushButton* buttonWeiter = nullptr;
    QLabel* labelSuch = nullptr;
    QPushButton* buttonOk = nullptr;

    CTableWidget* gib_tabelle() const { return ftabelle; }
    QStatusBar* gib_statuszeile() const { return fstatuszeile; }
    CEingabeString* gib_suchdialog() const { return fsuchdialog; }
    const CQString& gib_pfad() const { return fpfad; }
    const CQString& gib_suchtext() const { return fsuchtext; }

public slots:
    void hilfe_slot();
    void SlotExit();
    void SlotSuchen();
    void SlotWeiter();
    void SlotEinst(QTableWidgetItem* aitem);
    void Slot_TitemDoubleClicked(QTreeWidgetItem* item, int spalte);
    void SlotcellClicked(int zeile, int spalte);
    void SlotmouseReleaseEvent();

protected:
    void showEvent(QShowEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void baue_form();
    void zeige_sektion(QTreeWidgetItem* item);
    void fuege_zeile_an(CVariableBasis* variable, const std::string& schluessel);
    void binde_delegates();
    // Unbinds and deletes the typed row delegates.
    void entferne_zeilen_delegates();
    STED_ItemDelegate* gib_zeilen_delegate(int zeile) const;
    QTreeWidgetItem* suche_knoten(const std::string& schluessel) const;

    bool ffuellen = true;
    bool fsuche_schluessel = true;
    bool fsuche_werte = false;
    bool fsuche_beschreibung = false;
    bool fganzer_text = false;
    bool fgross_klein = true;
    QStringList fspalten;
    CQString fpfad;
    CQString fsuchtext;
    QStatusBar* fstatuszeile = nullptr;
    QCheckBox* fbox_werte = nullptr;
    QCheckBox* fbox_beschreibung = nullptr;
    QCheckBox* fbox_gross_klein = nullptr;
    QCheckBox* fbox_ganzer_text = nullptr;
    CEingabeString* fsuchdialog = nullptr;
    CTableWidget* ftabelle = nullptr;
    CSteuerDatenSpeicher* fsteuerdaten = nullptr;
    unsigned int fmodus = 99999999;
    STED_ItemDelegate fstandard_delegate;
    // The typed row delegates of the shown section (owned).
    std::vector<STED_ItemDelegate*> fzeilen_delegates;
    CVariablen fvariablen;
    CVariablen::iterator fsuchposition;
};
