// Pages of the gas net form and the odorisation form that a later
// subsystem builds: the Austrian master data, the regulating and metering
// plants, the pressure-regulating plants, the odorisation data and its
// statistics. Each page kind has a factory slot; the page subsystem fills
// it at start-up. An empty slot means the form shows no tab for that page.
#pragma once

#include <QString>

#include <functional>

class CGasNetz;
class COdorierung;
class QObject;
class QWidget;

// A page of a record form. The form owns the page widget (Qt parent); the
// page object must live as long as its widget (the widget itself, or a Qt
// child of it) and is not deleted by the form. A
// page whose entries the check should follow gives its widget a signal
// pruefe_signal(); the form connects it to its check lamp.
class CGasSeite {
public:
    virtual ~CGasSeite() = default;
    virtual QWidget* gib_widget() = 0;
    // Inputs enabled or read-only.
    virtual void setze_schreibberechtigung(bool schreiben) { (void)schreiben; }
};

// Connects the page widget's pruefe_signal() to the slot; false when the
// widget has no such signal.
bool verbinde_pruefe_signal(QWidget* seite, QObject* formular, const char* slot);

class CGasNetzSeite : public CGasSeite {
public:
    virtual void setze_netz(CGasNetz* netz) = 0;
};

class COdorierungSeite : public CGasSeite {
public:
    virtual void setze_odorierung(COdorierung* odorierung) = 0;
};

// Pages of the net form: "Stammdaten" (CGasNetz_OE_widget), "Regel- und
// Meßanlagen" (CGasNetz_regelmess_widget), "Druckregel- und Messanlagen"
// (CGasNetz_Regelanlagen_widget).
enum class EGasNetzSeite { oe_stammdaten, regelmess, regelanlagen, anzahl };
// Pages of the odorisation form: "Odorierung" (COdorierung_widget),
// "Auswertung" (COdorierung_statistik_widget).
enum class EOdorierungSeite { odorierung, statistik, anzahl };

// Factories: the page made with the tab widget as parent and the given
// object name; null when the page cannot be made.
using FGasNetzSeite = std::function<CGasNetzSeite*(QWidget* eltern, const char* name)>;
using FOdorierungSeite = std::function<COdorierungSeite*(QWidget* eltern, const char* name)>;

void registriere_gas_netzseite(EGasNetzSeite art, FGasNetzSeite fabrik);
void registriere_odorierungseite(EOdorierungSeite art, FOdorierungSeite fabrik);
// Empty function when none is registered.
const FGasNetzSeite& gib_gas_netzseite(EGasNetzSeite art);
const FOdorierungSeite& gib_odorierungseite(EOdorierungSeite art);

// The record reports of the two forms ("Bericht zum Netz %1", the odorisation
// report): a gas report view of a later subsystem, opened in the MDI area
// for the given user. None registered: the form's report command says the
// function is not available.
using FGasNetzBericht = std::function<void(QWidget* mdi, CGasNetz& netz, const QString& anwender)>;
using FOdorierungBericht = std::function<void(QWidget* mdi, COdorierung& odorierung, const QString& anwender)>;
void registriere_gas_netzbericht(FGasNetzBericht bericht);
void registriere_odorierungbericht(FOdorierungBericht bericht);
const FGasNetzBericht& gib_gas_netzbericht();
const FOdorierungBericht& gib_odorierungbericht();
