// Choice of substation and feeder for the supply-interruption generator of
// customer versions 16 and 22: identifiers and names in read-only fields,
// chosen through a button's drop-down menu (at most fmax_menue entries) or
// a selection table. The lists come from the station table of the fault's
// network; every completed choice emits wert_geandert_signal.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QStringList>
#include <QWidget>

#include <functional>

class CAuswahlTabelle;
class CQMenu;
class CStoerung;
class CVu_base;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

class ui_StationsItem_bolvenk {
public:
    void setupUi(QWidget* item);
    void retranslateUi(QWidget* item);

    QGridLayout* gridLayout = nullptr;
    QGridLayout* gridLayout1 = nullptr;
    QPushButton* fuwButton = nullptr;
    QLineEdit* fuwEdit = nullptr;
    QLabel* fuwnameLabel = nullptr;
    QLineEdit* fuwnameEdit = nullptr;
    QPushButton* fabgButton = nullptr;
    QLineEdit* fabgEdit = nullptr;
    QLabel* fabgnameLabel = nullptr;
    QLineEdit* fabgnameEdit = nullptr;
};

class CStationsitem_bolvenk : public QWidget {
    Q_OBJECT
public:
    // Title and flags are not used.
    CStationsitem_bolvenk(QWidget* eltern, const CQString& titel = CQString(),
                          Qt::WindowFlags flags = Qt::WindowFlags());
    ~CStationsitem_bolvenk() override;

    // The fault's first supply stage, or an empty choice in its network.
    void setze_stoerung(CStoerung* astoerung);
    // The substation and feeder of the stage's station reference.
    void setze_versorgungsstufe(CVu_base* astufe);

    CQString gib_uwkennung() const { return fuwkennung; }
    CQString gib_abgkennung() const { return fabgkennung; }
    CQString gib_uwname() const { return fuwname; }
    CQString gib_abgname() const { return fabgname; }
    const QStringList& gib_uwliste() const { return fuwliste; }
    const QStringList& gib_abgliste() const { return fabgliste; }
    CQMenu* gib_uwmenue() const { return fuwmenue; }
    CQMenu* gib_abgmenue() const { return fabgmenue; }

    ui_StationsItem_bolvenk form;

    // Runs the selection table; true when a row was taken. Tests replace it.
    std::function<bool(CAuswahlTabelle& dialog)> fzeige_auswahl;

signals:
    void wert_geandert_signal();

public slots:
    void uwBoxSlot();
    void abgBoxSlot();
    void cuwSlot(int aid);
    void cabgSlot(int aid);
    void lade_uwBox();
    void lade_abgBox();

private:
    // Fault shown, write rights, not read-only.
    bool darf_waehlen() const;
    void zeige_werte();
    void baue_menue(CQMenu* menue, const QStringList& liste, const char* slot);
    // Runs the table; the chosen identifier and name; false when cancelled.
    bool waehle_in_tabelle(const QStringList& liste, const QString& aktuell, const QString& kopf_kennung,
                           const QString& kopf_name, CQString& kennung, CQString& name);

    CStoerung* fstoerung = nullptr;
    QStringList fuwliste;
    QStringList fabgliste;
    CQMenu* fuwmenue = nullptr;
    CQMenu* fabgmenue = nullptr;
    int fanz_uw = 0;
    int fanz_abg = 0;
    int fmax_menue = 10;
    CQString fuwkennung;
    CQString fuwname;
    CQString fabgkennung;
    CQString fabgname;
};
