// Customer version 24: new supply-interruption stages of a gas fault from the
// customer's house connections. The user filters the connections by district
// and municipality or by supply area and a designation pattern, marks rows
// and takes them over: one stage per row, all with the dialog's begin and end.
#pragma once

#include "gas/kunden/cgasvu_generator_form.h"

#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/cdialog.h"
#include "foundation/widgets/czeitvdn.h"

#include <QStringList>

#include <functional>
#include <set>

class CGasStoerung;
class CGasVersorgungsstufen;
class QSortFilterProxyModel;
class QStandardItemModel;

// The customer look-ups the generator reads; empty ones give empty lists.
struct SGasVUAnschlussQuellen {
    // Each list starts with the empty entry.
    std::function<QStringList()> bezirke;
    std::function<QStringList()> versorgungsbereiche;
    std::function<QStringList(const CQString& bezirk)> gemeinden;
    // False without criterion or database; else the empty entry, then one
    // entry per house connection: eight tab-ended values in column order.
    std::function<bool(const CQString& kriterium, const CQString& gemeinde, const CQString& muster, bool nach_bezirk,
                       QStringList& ergebnis)>
        anschluesse;
};
SGasVUAnschlussQuellen& gib_gas_vu_anschlussquellen();

class CVU_gasgenerator_huvanto : public CDialog {
    Q_OBJECT
public:
    CVU_gasgenerator_huvanto(QWidget* parent, const CQString& name);
    ~CVU_gasgenerator_huvanto() override;

    void initialisiere(CGasStoerung* stoerung);
    CZeitVDN gib_zeit_beginn() const;
    CZeitVDN gib_zeit_ende() const;
    int gib_anzahl_neue_vu() const { return fanzahl_neue_vu; }

    Ui_vu_gasgenerator_huvanto& gib_form() { return form; }
    QStandardItemModel* gib_modell() const { return fmodell; }
    QSortFilterProxyModel* gib_proxy() const { return fproxy; }

public slots:
    virtual void VersorgungsbereichSlot(int index);
    virtual void GemeindeSlot(int index);
    virtual void BezirkSlot(int index);
    virtual void zeita_geaendert_slot(bool avalid);
    virtual void zeite_geaendert_slot(bool avalid);
    void uebernehmen_slot();
    void filternSlot();

private:
    void blockiere_signale(bool an);
    void leere_tabelle();
    void fuelle_gemeinden(const CQString& bezirk);
    void filtere_anschluesse(bool nach_versorgungsbereich);
    bool pruefe_zeiten();
    void uebernehme_zeile(int zeile);

    Ui_vu_gasgenerator_huvanto form;
    QStandardItemModel* fmodell = nullptr;
    QSortFilterProxyModel* fproxy = nullptr;
    CGasStoerung* fstoerung = nullptr;
    bool fsignale_blockiert = false;
    bool fbeginn_gueltig = false;
    bool fende_gueltig = false;
    CZeitVDN fbeginn;
    CZeitVDN fende;
    int fanzahl_neue_vu = 0;
    CGasVersorgungsstufen* fstufe = nullptr;
    std::set<int> fmarkiert;
};
