// Modal dialog that picks one person of the user management's staff list:
// area and organisation filters above a selection table; a click on a row
// takes that person and ends the dialog. The staff list and the selection
// table come from later layers through the two hooks below; without a staff
// source the list is empty and the dialog says so.
#pragma once

#include "foundation/shell/cdialog.h"

#include <QList>
#include <QVariant>

#include <functional>
#include <set>
#include <vector>

class CMitarbeiter;
class QComboBox;
class QFrame;
class QGridLayout;
class QGroupBox;
class QLabel;

// Field numbers of a staff record (CMitarbeiter::gib_string).
enum EMitarbeiterFeld : int {
    MA_PERSONALNUMMER = 81,
    MA_TITEL = 82,
    MA_VORNAME = 83,
    MA_NAME = 84,
    MA_TELEFON = 85,
    MA_ORGANISATION = 86,
    MA_KOSTENSTELLE = 87,
    MA_BEREICH = 88,
    MA_EMAIL = 89
};

// The process-wide staff list, as the user management registers it.
class CMitarbeiterQuelle {
public:
    virtual ~CMitarbeiterQuelle();
    // The records in list order (not owned).
    virtual std::vector<CMitarbeiter*> gib_mitarbeiterliste() const = 0;
    // Text of a field (EMitarbeiterFeld) of a record of that list.
    virtual CQString gib_string(const CMitarbeiter* mitarbeiter, int feld) const = 0;
};
// Not owned; null removes it. Returns the previous one.
CMitarbeiterQuelle* setze_mitarbeiter_quelle(CMitarbeiterQuelle* quelle);
CMitarbeiterQuelle* gib_mitarbeiter_quelle();

// The selection table of the evaluation layer as the chooser uses it. The
// widget emits uebernehmen_signal() when a row is taken and abbruch_signal()
// on cancel; destroying the widget destroys this object.
class CAuswahlTabelleZugang {
public:
    virtual ~CAuswahlTabelleZugang();
    virtual QWidget* gib_widget() = 0;
    virtual void setze_spalte(int index, const CQString& titel, int breite) = 0;
    virtual void setze_tooltip(const CQString& text) = 0;
    virtual void neue_zeile(const QList<QVariant>& werte, bool markieren) = 0;
    virtual void loesche_zeilen() = 0;
    virtual void beende_fuellen() = 0;
    // Column 0 of the row last taken.
    virtual CQString gib_schluessel() const = 0;
};
// Makes a table with that many columns below eltern; null when none can be
// made.
using CAuswahlTabellenMacher = std::function<CAuswahlTabelleZugang*(int spalten, QWidget* eltern)>;
void setze_auswahltabellen_macher(CAuswahlTabellenMacher macher);
// True while a service is registered.
bool ist_auswahltabellen_macher_gesetzt();

class CMitarbeiterauswahl : public CDialog {
    Q_OBJECT
public:
    // bereich: the preselected area. The flag is not used.
    CMitarbeiterauswahl(QWidget* eltern, const CQString& name, const CQString& bereich,
                        bool flag = false, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CMitarbeiterauswahl() override;

    // Null after a cancel or when nothing matched.
    CMitarbeiter* gib_gewaehlten_mitarbeiter() const { return fgewaehlt; }
    const CQString& gib_bereich() const { return fbereich; }
    const CQString& gib_organisation() const { return forganisation; }
    // The table, or null when no selection table is available.
    CAuswahlTabelleZugang* gib_tabelle() const { return ftabelle; }

    // The form, by object name.
    QGridLayout* gridLayout_3 = nullptr;
    QGroupBox* gBoxFilter = nullptr;
    QGridLayout* gridLayout = nullptr;
    QLabel* Lfirma = nullptr;
    QComboBox* cBoxFirma = nullptr;
    QLabel* Lorg = nullptr;
    QComboBox* cBoxOrg = nullptr;
    QFrame* fplatzhaltergB = nullptr;
    QGridLayout* gridLayout_2 = nullptr;
    // Shown when there is no staff list or no table.
    QLabel* fhinweis = nullptr;

public slots:
    void SlotFirma();
    void SlotOrg();
    void SlotAusTabelleUebernehmen();
    void SlotAusTabelleAbbruch();

private:
    void fuelle_organisationen();
    void fuelle_tabelle(const CQString& bereich, const CQString& organisation);
    std::vector<CMitarbeiter*> liste() const;
    CQString feld(const CMitarbeiter* m, int nummer) const;

    CMitarbeiter* fgewaehlt = nullptr;
    CQString fbereich;
    CQString forganisation;
    CAuswahlTabelleZugang* ftabelle = nullptr;
    std::set<CQString> fbereiche;
    std::set<CQString> forganisationen;
};
