// Customer version 24: the installation-place list "Einbauort" of a
// low-voltage fault. Stations (ORVESTA_STATIONEN) or cable distribution
// boxes (ORVESTA_VERTEILER) of a network district and municipality; a click
// on a row accepts the dialog with that place. Also the lookup of district,
// municipality and kind of a place by its GIS feature id.
#pragma once

#include "foundation/core/cbasis.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/cdialog.h"

#include <QList>

class CComboBox;
class CQTableView;
class CStoerung;
class QGridLayout;
class QGroupBox;
class QLabel;
class QModelIndex;
class QPushButton;
class QRadioButton;

// District, municipality and kind (1 station, 2 cable box) of a place.
struct CEinbauortGebiet {
    CQString fnetzbezirk;
    CQString fnetzgemeinde;
    int fart = 1;
};

class ui_einbauortliste {
public:
    QGridLayout* gridLayout = nullptr;
    QGroupBox* groupBox2 = nullptr;
    QLabel* fuwswLabel = nullptr;
    CComboBox* cbezirkBox = nullptr;
    QLabel* fstkabkLabel = nullptr;
    CComboBox* cgemeindeBox = nullptr;
    QGroupBox* buttonGEUNB = nullptr;
    QRadioButton* radioart1 = nullptr;
    QRadioButton* radioart2 = nullptr;
    QPushButton* pfilternButton = nullptr;
    CQTableView* stationsView = nullptr;
    QPushButton* pbreakButton = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};

class CEinbauortliste : public CDialog, public CObjekt {
    Q_OBJECT
public:
    ORV_KLASSE

    CEinbauortliste(QWidget* eltern, const CQString& name, bool modal, Qt::WindowFlags flags,
                    CStoerung* astoerung);
    ~CEinbauortliste() override;
    void ausgabe(std::ostream& os) const override;

    CQString gib_nummer() const { return fnummer; }
    CQString gib_bezeichnung() const { return fbezeichnung; }
    CQString gib_g3e_fid() const { return fg3e_fid; }
    CQString gib_netzgemeinde() const { return fnetzgemeinde; }
    CQString gib_netzbezirk() const { return fnetzbezirk; }

    // The places of the kind in the district and municipality: one line
    // per row (trimmed values joined by tabs), distinct, ascending, after
    // one empty line; empty after a failure.
    const QList<CQString>& gib_einbauorte(int art, const CQString& bezirk, const CQString& gemeinde);
    // The feeder: id, name, supply area, circuit.
    const QList<CQString>& gib_abgaenge(const CQString& g3e_fid);
    // District, municipality and kind of the place with that feature id.
    static CEinbauortGebiet gib_einbauort_gebiet(const CQString& g3e_fid);

    const ui_einbauortliste& gib_form() const { return fform; }

public slots:
    void itemSelected(const QModelIndex& index);
    void uebernehmen_slot();
    void SlotFiltern();
    void SlotBezirk();
    void SlotGemeinde();
    void SlotArt1();
    void SlotArt2();

private:
    void initialisiere_filter();

    ui_einbauortliste fform;
    CStoerung* fstoerung = nullptr;
    CEinbauortGebiet ffilter;
    CQString fg3e_fid;
    CQString fnummer;
    CQString fbezeichnung;
    CQString fnetzgemeinde;
    CQString fnetzbezirk;
    QList<CQString> feinbauorte;
    QList<CQString> fabgaenge;
};

// Puts the list into the form's station services.
void registriere_einbauortliste();
