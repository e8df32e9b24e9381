// Customer version 24: the cost-accounting dialog of a gas fault. Area and
// type narrow the catalogue ORVESTA_KONTIERUNG, five filters (kept per user)
// narrow it further; OK writes the clicked row's area number and number, the
// type, the responsible person and the description into the fault.
// exec gives 1 after OK or "Abbruch", 0 when closed otherwise.
#pragma once

#include "foundation/core/cbasis.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/cdialog.h"

#include <QDate>
#include <QModelIndex>
#include <QStringList>

#include <vector>

class CComboBox;
class CGasStoerung;
class QGridLayout;
class QGroupBox;
class QHeaderView;
class QLabel;
class QLineEdit;
class QPushButton;
class QSortFilterProxyModel;
class QStandardItemModel;
class QTableView;

// One row of the assignment query, in its column order.
struct SGasKontierungszeile {
    CQString abrechnung_nr, abrechnung_bez, nummer, bezeichnung, verantwortlich;
    QDate bebuchbar_von, bebuchbar_bis;
    CQString kokrs_nr;
};

// Form "ui_huvanto_kontierung_gas".
class ui_huvanto_kontierung_gas {
public:
    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);

    QGridLayout* gridLayout = nullptr;
    QLabel* Lkostenrechnungskreis = nullptr;
    CComboBox* cBkostenrechnungskreis = nullptr;
    QLabel* Lkontierungstyp = nullptr;
    CComboBox* cBkontierungstyp = nullptr;
    QGroupBox* groupBox = nullptr;
    QGridLayout* gridLayout_2 = nullptr;
    QLabel* LAbrechnungNR = nullptr;
    QLineEdit* fabnr = nullptr;
    QLabel* LAbrechnungbeschreibung = nullptr;
    QLineEdit* fabbeschreibung = nullptr;
    QLabel* LNR = nullptr;
    QLineEdit* fnr = nullptr;
    QLabel* Lkontierungbeschreibung = nullptr;
    QLineEdit* fkontbeschreibung = nullptr;
    QLabel* LVerantwortlich = nullptr;
    QLineEdit* fverantwortlich = nullptr;
    QPushButton* pBProzessverantwortlicher = nullptr;
    QPushButton* pBruecksetzen = nullptr;
    QPushButton* pBanwenden = nullptr;
    QTableView* tabelle = nullptr;
    QPushButton* AbbruchButton = nullptr;
    QPushButton* OKButton = nullptr;
};

class CHUVANTO_kontierung_gas : public CDialog, public ui_huvanto_kontierung_gas {
    Q_OBJECT
public:
    CHUVANTO_kontierung_gas(QWidget* eltern, const CQString& name, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CHUVANTO_kontierung_gas() override;

    // Record "C_CHUVANTOkontierung_gas", under which failures are reported.
    static KlassenId klassen_id();

    void setze_stoerung(CGasStoerung* astoerung);
    void gib_listeprojekt2(const CQString& kreis, const CQString& typ, const CQString& abnr,
                           const CQString& abbeschreibung, const CQString& nr, const CQString& kontbeschreibung,
                           const CQString& verantwortlicher);

    // The catalogue look-ups; lists distinct and ascending.
    QStringList gib_listekostenrechnungskreis() const;
    QStringList gib_listekontierungstyp(const CQString& kreis) const;
    // Rows matching area and type and each filter as "%filter%" ("*" as "%").
    static std::vector<SGasKontierungszeile> gib_kontierungen(const CQString& kreis, const CQString& typ,
                                                              const QStringList& filter);
    static CQString gib_kostenrechnungskreis(const CQString& kokrs_nr);
    // Empty without reaching the database when any value is empty.
    static CQString gib_abrechnungsbeschreibung(const CQString& kokrs_nr, const CQString& typ,
                                                const CQString& nummer);
    // The part behind " / " as "second first"; empty without " / ".
    static CQString gib_verantwortlichen_name(const CQString& text);

    QStandardItemModel* gib_modell() const { return fmodell; }
    QSortFilterProxyModel* gib_proxy() const { return fproxy; }

public slots:
    void kostenrechnungskreis_slot();
    void kontierungstyp_slot();
    void prozessverantwortlicher_slot();
    void reset_slot();
    void refresh_slot();
    void itemSelected(const QModelIndex& index);
    void SlotAusTabelleUebernehmen();
    void SlotAusTabelleAbbruch();
    void SlotOK();

private:
    void init_tabelle();
    void zeige_tabelle();
    void sperre_filter();

    CGasStoerung* fstoerung = nullptr;
    CQString fkostenrechnungskreis, fkontierungstyp, fverantwortlicher, fnummer, fkokrs_nr;
    QHeaderView* fhorizontal = nullptr;
    QHeaderView* fvertikal = nullptr;
    int fanzahl_spalten = 8;
    QStandardItemModel* fmodell = nullptr;
    QSortFilterProxyModel* fproxy = nullptr;
    std::vector<int> fspaltenbreiten;
};
