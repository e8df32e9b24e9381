// Customer version 24: the cost-accounting dialog with filter. Area and
// type in two boxes, five text filters on the catalogue's columns, a click
// on a row chooses it and "OK" writes area number, number and type into the
// fault and keeps the filter texts. Result 1 after "OK" or "Abbruch", 0
// when rejected.
#pragma once

#include "foundation/core/cbasis.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/cdialog.h"

#include <QItemSelection>
#include <QList>
#include <QModelIndex>

class CComboBox;
class CStoerung;
class QGridLayout;
class QGroupBox;
class QHeaderView;
class QLabel;
class QLineEdit;
class QPushButton;
class QSortFilterProxyModel;
class QStandardItemModel;
class QTableView;

// Form "ui_huvanto_kontierung_mf".
class ui_huvanto_kontierung_mf {
public:
    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);

    QGridLayout* gridLayout = nullptr;
    QLabel* Lkostenrechnungskreis = nullptr;
    CComboBox* cBkostenrechnungskreis = nullptr;
    QLabel* Lkontierungstyp = nullptr;
    CComboBox* cBkontierungstyp = nullptr;
    QGroupBox* groupBox = nullptr;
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

class CHUVANTO_kontierung_mf : public CDialog, public ui_huvanto_kontierung_mf {
    Q_OBJECT
public:
    CHUVANTO_kontierung_mf(QWidget* eltern, const CQString& name, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CHUVANTO_kontierung_mf() override;

    // Record "C_CHUVANTOkontierung_mf", under which failures are reported.
    static KlassenId klassen_id();

    void setze_stoerung(CStoerung* astoerung);
    // Lists the rows of area and type whose five text columns contain the
    // filter texts ("*" any text).
    void fuelle_tabelle(const CQString& kreis, const CQString& typ, const CQString& abrechnung_nr,
                        const CQString& abrechnung_bez, const CQString& nummer, const CQString& bezeichnung,
                        const CQString& verantwortlich);

    static QStringList gib_listekostenrechnungskreis();
    static QStringList gib_listekontierungstyp(const CQString& kreis);
    static CQString gib_kostenrechnungskreis(const CQString& kokrs_nr);
    // "org / first name name" as "name first name"; empty without " / ";
    // with a single word behind " / " that word.
    static CQString wandle_mitarbeitername(const CQString& text);

    QStandardItemModel* gib_modell() const { return fmodell; }
    QSortFilterProxyModel* gib_proxy() const { return fproxy; }

public slots:
    void kostenrechnungskreis_slot();
    void kontierungstyp_slot();
    void reset_slot();
    void refresh_slot();
    void prozessverantwortlicher_slot();
    void SlotAusTabelleUebernehmen();
    void SlotAusTabelleAbbruch();
    void SlotOK();
    void itemSelected(const QModelIndex& index);
    bool SlotSelect(const QItemSelection& ausgewaehlt, const QItemSelection& abgewaehlt);

private:
    void liste_neu();

    CStoerung* astoerung = nullptr;
    CQString fkreis, ftyp, fverantwortlicher, fnummer, fkokrs_nr;
    QHeaderView* fhorizontal = nullptr;
    QHeaderView* fvertikal = nullptr;
    int fspalten = 8;
    QStandardItemModel* fmodell = nullptr;
    QSortFilterProxyModel* fproxy = nullptr;
    QList<int> fbreiten;
};
