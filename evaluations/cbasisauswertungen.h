// Base of every evaluation: its result kinds, grouping kinds and the
// computed table (column descriptors, current row, sums).
#pragma once

#include <QPair>
#include <QString>
#include <QVariant>
#include <QVector>

class CBasisAuswertungen {
public:
    using Ergebnis = QPair<unsigned int, bool>;  // (number, active)

    static constexpr unsigned int kUngueltig = 99999999;

    CBasisAuswertungen() = default;
    virtual ~CBasisAuswertungen() = default;

    // Result kinds.
    int gib_anzahl_ergebnisse() const { return erg_all; }
    bool ist_ergebnis_aktiv(int i) const;
    unsigned int gib_ergebnisnummer(int i) const;
    void setze_ergebnis_aktiv(int i, bool b);
    unsigned int gib_hoechste_ergebnisnummer() const;
    void baue_aktive_varianten();
    int gib_anzahl_aktive_ergebnisse() const { return erg_col; }
    int gib_ergebnisindex(int a) const;
    virtual QString gib_ergebnisueberschrift(int i);
    virtual QString gib_ergebnisbedeutung(int i);
    virtual QString gib_ergebnisvariable(int i);
    virtual QString gib_aktive_ueberschrift(int a);
    virtual int gib_aktives_format(int a);
    virtual bool ist_summierbar(int a);

    // Grouping kinds.
    void loesche_zaehler();
    void fuege_gruppierung_ein(int art, const int& position);
    int gib_anzahl_gruppierungen() const { return var_col; }
    int gib_gruppierung(int i) const;
    virtual QString gib_gruppierungsueberschrift(int i);
    virtual int gib_gruppierungsformat(int i);

    // Columns, rows and sums.
    virtual void baue_spalten() {}
    int gib_anzahl_spalten() const { return num_of_colums; }
    int gib_anzahl_zeilen() const { return num_of_rows; }
    QString gib_spaltenname(int j) const;
    QString gib_spalteninfo(int j) const;
    int gib_spaltentyp(int j) const;
    int gib_genauigkeit(int j) const;
    QVariant gib_wert(int j) const;
    virtual int gib_farbe(int j);
    virtual bool mit_farben() { return false; }
    virtual bool erste_zeile() { return false; }
    virtual bool naechste_zeile() { return false; }
    virtual bool lade_zeile() { return false; }
    bool bilde_summen() const { return bildesummen; }
    int gib_start_summenspalte() const { return start_summe_col; }
    void setze_start_summenspalte(int spalte) { start_summe_col = spalte; }
    bool ist_summenspalte(int j) const;
    void setze_summiere(bool b);
    virtual void summiere_geaendert(bool) {}

    QVector<Ergebnis> ergall;
    int erg_all = 0;
    QVector<Ergebnis> ergall_base;
    QVector<unsigned int> erg_typ;
    int erg_col = 0;
    QVector<int> var_typ;
    int var_col = 0;

    QVector<QString> name_vector;
    QVector<QString> info_vector;
    QVector<int> type_vector;
    QVector<int> precision_vector;
    QVector<int> farb_vector;
    QVector<bool> bsumme_vector;
    QVector<QVariant> value_vector;
    int num_of_colums = 0;
    int num_of_rows = -1;
    int act_row = 0;
    int start_summe_col = 0;
    bool bildesummen = false;
    bool b_summiere = false;
};
