// Left-hand panel of an evaluation window: the evaluation choice, the column
// button, the report year, network operator and voltage group, and two boxes
// whose rows are generated from the evaluation's settings and variations.
// Changes of generated rows are written back into the evaluation at once.
#pragma once

#include "foundation/shell/cbasisinterface.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/cwidget.h"

#include <QList>
#include <vector>

class CBasisAuswertungen;
class CComboBox;
class CComboButton;
class CPCLineEdit;
class CPComboBox;
class CPList;
class CPPushButton;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollArea;

class CBasisAuswertungEinstellungen : public CWidget, public CBasisInterface {
    Q_OBJECT
public:
    CBasisAuswertungEinstellungen(QWidget* parent = nullptr, const CQString& name = CQString(),
                                  Qt::WindowFlags fl = Qt::WindowFlags());
    ~CBasisAuswertungEinstellungen() override;

    // Shows the evaluation (not owned); the one already shown changes nothing.
    void setze_auswertung(CBasisAuswertungen* auswertung);
    CBasisAuswertungen* gib_auswertung() const { return fauswertung; }

    virtual void fuelle_jahre();
    virtual void fuelle_netzbetreiber();
    virtual void fuelle_spg();
    virtual void verstecke_jahr(bool verstecken);
    virtual void verstecke_netzbetreiber(bool verstecken);
    virtual void verstecke_spg(bool verstecken);
    // Enables or disables the evaluation box, the column button and both boxes.
    virtual void setze_aktiv(bool aktiv);
    virtual CQString gib_netzbetreiber_text();
    virtual CQString gib_spg_text();

    // The operator button reports here (identifier 0).
    void button_betaetigt(int kennung) override;

    CComboBox* gib_auswertungscombo() const { return fauswertungCombo; }
    bool ist_scrollmodus() const { return fscrollen; }

    // The form, by object name.
    QList<int> fspgNummern;
    QGroupBox* groupBox = nullptr;
    CComboBox* fauswertungCombo = nullptr;
    QGroupBox* variBox = nullptr;
    QGroupBox* settingBox = nullptr;
    QPushButton* fspaltenButton = nullptr;
    CComboButton* fevuButton = nullptr;
    CComboBox* fjahrCombo = nullptr;
    CComboBox* fspgCombo = nullptr;
    QScrollArea* fAuswertungEinstellungenView = nullptr;
    QGridLayout* AuswertungEinstellungenLayout = nullptr;
    QGridLayout* groupAuswertungLayout = nullptr;
    QGridLayout* groupSettingLayout = nullptr;
    QGridLayout* groupVariationLayout = nullptr;
    QLabel* fevuLabel = nullptr;
    QLabel* fjahrLabel = nullptr;
    QLabel* fspgLabel = nullptr;
    QWidget* scrollAreaWidgetContents = nullptr;

    // Generated rows: one element per descriptor, null where a row has none.
    const std::vector<QWidget*>& gib_variation_spalte0() const { return fvariationSpalte0; }
    const std::vector<QWidget*>& gib_variation_spalte1() const { return fvariationSpalte1; }
    const std::vector<QWidget*>& gib_setting_spalte0() const { return fsettingSpalte0; }
    const std::vector<QWidget*>& gib_setting_spalte1() const { return fsettingSpalte1; }
    int gib_variation_anzahl() const { return fvariationAnzahl; }
    int gib_setting_anzahl() const { return fsettingAnzahl; }
    int gib_feste_zeilen() const { return fzeilen; }

signals:
    void variation_geaendert_signal();
    void setting_geaendert_signal();

public slots:
    virtual void languageChange();
    void variation_geaendert();
    void variation_button(CPPushButton* aButton);
    void variation_combo(CPComboBox* aCombo);
    void variation_list(CPList* aList);
    void variation_edit(CPCLineEdit* aEdit);
    void setting_geaendert();
    void setting_button(CPPushButton* aButton);
    void setting_combo(CPComboBox* aCombo);
    void setting_list(CPList* aList);
    void setting_edit(CPCLineEdit* aEdit);
    virtual void auswahlNB_slot();

private:
    struct Art;
    void baue_zeilen(const Art& art);
    // Rows the slots may touch: built by the last rebuild and still described.
    int zeilen_anzahl(const Art& art) const;
    void geaendert_kind(bool settings);
    void button_kind(bool settings, CPPushButton* knopf);
    void combo_kind(bool settings, CPComboBox* combo);
    void list_kind(bool settings, CPList* liste);
    void edit_kind(bool settings, CPCLineEdit* edit);

    int fzeilen = 0;
    CBasisAuswertungen* fauswertung = nullptr;
    std::vector<QWidget*> fvariationSpalte0;
    std::vector<QWidget*> fvariationSpalte1;
    int fvariationAnzahl = 0;
    std::vector<QWidget*> fsettingSpalte0;
    std::vector<QWidget*> fsettingSpalte1;
    int fsettingAnzahl = 0;
    bool fscrollen = false;
};
