// Customer version 24: the cost-accounting dialog. Area, type, responsible
// person and settlement narrow the catalogue ORVESTA_KONTIERUNG; a click on
// a row writes its area number, its number and the type into the fault.
// Result 1 after a take-over or "Abbruch", 0 when rejected.
#pragma once

#include "zevav/entry/customer24/kontierung_abfragen.h"

#include "foundation/core/cbasis.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/cdialog.h"

#include <QList>
#include <QModelIndex>

class CComboBox;
class CStoerung;
class QGridLayout;
class QGroupBox;
class QHeaderView;
class QLabel;
class QPushButton;
class QSortFilterProxyModel;
class QStandardItemModel;
class QTableView;

// Form "ui_huvanto_kontierung".
class ui_huvanto_kontierung {
public:
    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);

    QGridLayout* gridLayout = nullptr;
    QLabel* Lkostenrechnungskreis = nullptr;
    CComboBox* cBkostenrechnungskreis = nullptr;
    QLabel* Lkontierungstyp = nullptr;
    CComboBox* cBkontierungstyp = nullptr;
    QGroupBox* groupBox = nullptr;
    QLabel* Lverantwortlicher = nullptr;
    CComboBox* cBverantwortlicher = nullptr;
    QLabel* Lprojekt = nullptr;
    CComboBox* cBprojekt1 = nullptr;
    CComboBox* cBprojekt2 = nullptr;
    QTableView* tabelle = nullptr;
    QPushButton* AbbruchButton = nullptr;
    QPushButton* ZeigeButton = nullptr;
};

class CHUVANTO_kontierung : public CDialog, public ui_huvanto_kontierung {
    Q_OBJECT
public:
    // ja_nein has no effect.
    CHUVANTO_kontierung(QWidget* eltern, const CQString& name, bool ja_nein = false,
                        Qt::WindowFlags flags = Qt::WindowFlags());
    ~CHUVANTO_kontierung() override;

    // Record "C_CHUVANTOkontierung", under which failures are reported.
    static KlassenId klassen_id();

    void setze_stoerung(CStoerung* astoerung);
    void fuelle_tabelle(const CQString& kreis, const CQString& typ, const CQString& verantwortlicher,
                        const CQString& abrechnung_nr, bool alle);

    // The catalogue queries, reported under this class.
    static QStringList gib_listekostenrechnungskreis();
    static QStringList gib_listekontierungstyp(const CQString& kreis);
    static QStringList gib_listeverantwortlicher(const CQString& kreis, const CQString& typ);
    static QStringList gib_listeprojekt1(const CQString& kreis, const CQString& typ, const CQString& verantwortlicher);
    static QStringList gib_listeprojekt2(const CQString& kreis, const CQString& typ, const CQString& verantwortlicher);
    static CQString gib_projekt1(const CQString& kreis, const CQString& typ, const CQString& beschreibung,
                                 const CQString& aktuell);
    static CQString gib_projekt2(const CQString& kreis, const CQString& typ, const CQString& nummer,
                                 const CQString& aktuell);
    static CQString gib_kostenrechnungskreis(const CQString& kokrs_nr);
    static CQString gib_abrechnungsbeschreibung(const CQString& kokrs_nr, const CQString& typ,
                                                const CQString& nummer);
    static std::vector<SKontierungszeile> gib_kontierungstabelle(const CQString& kreis, const CQString& typ,
                                                                 const CQString& verantwortlicher,
                                                                 const CQString& abrechnung_nr, bool alle);

    // The model behind the table view.
    QStandardItemModel* gib_modell() const { return fmodell; }
    QSortFilterProxyModel* gib_proxy() const { return fproxy; }

public slots:
    void kostenrechnungskreis_slot();
    void kontierungstyp_slot();
    void verantwortlicher_slot();
    void projekt1_slot();
    void projekt2_slot();
    void SlotZeigeTabelle();
    void SlotAusTabelleUebernehmen();
    void SlotAusTabelleAbbruch();
    void itemSelected(const QModelIndex& index);

private:
    void fuelle_projekte();

    CStoerung* astoerung = nullptr;
    CQString fkreis, ftyp, fverantwortlicher, fabrechnung_nr, fabrechnung_bez, fnummer, fkokrs_nr;
    QHeaderView* fhorizontal = nullptr;
    QHeaderView* fvertikal = nullptr;
    int fspalten = 8;
    QStandardItemModel* fmodell = nullptr;
    QSortFilterProxyModel* fproxy = nullptr;
    QList<int> fbreiten;
};

// Fills the box: cleared, the list added, the wanted text appended when the
// list lacks it, then the wanted text shown.
void fuelle_kontierungsbox(CComboBox* box, const QStringList& liste, const CQString& text);
// The row appended at the end of the model: eight cells in the edit role.
void haenge_kontierungszeile_an(QStandardItemModel* modell, const SKontierungszeile& zeile);
// The eight column heads and widths of both cost-accounting dialogs.
void setze_kontierungskoepfe(QTableView* tabelle, QStandardItemModel* modell, const QStringList& koepfe,
                             QList<int>& breiten);
// Shows the view with rows of 20 pixels and each column at its width.
void ordne_kontierungstabelle(QTableView* tabelle, const QList<int>& breiten);
