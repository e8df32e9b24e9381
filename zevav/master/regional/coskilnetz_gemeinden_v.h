// The administration page "Gemeinde" of customer version 43: the
// municipalities of the Oskil network of every report year with key,
// final customers, two transformer powers, office and district (table
// e_t_vadro_gemeinden).
#pragma once

#include "zevav/master/regional/regional_seite.h"
#include "zevav/master/regional/regionale_datensaetze.h"

class QModelIndex;

class COskilNetz_Gemeinden_V : public CRegionalListenSeiteMit<COskilNetz_Gemeinden_V, COskilNetzGemeinde, COskilNetz_Gemeinden> {
    Q_OBJECT
public:
    COskilNetz_Gemeinden_V(QWidget* eltern, const CQString& name);
    ~COskilNetz_Gemeinden_V() override;

    // Class record "C_COskilNetz_Gemeinden_V" and the table of the page.
    static KlassenId klasse();
    static const SRegionalTabelle& tabelle();

public slots:
    // The municipalities of every report year into the list (by year and
    // name); the number read.
    static int lese_gemeinden();
    // Whether the table holds the key in that year.
    static bool ist_in_DB_vorhanden(CQString ajahr, CQString aSAT_TP);
    // 0 deletes, 1 inserts, 2 updates the record's row; empty on success.
    static CQString db_aktion(COskilNetzGemeinde* agemeinde, unsigned int aktion);

protected slots:
    void addEntry();
    void changeEntry();
    void deleteEntry();
    void tabrowSelected(const QModelIndex& index);
    void aktiviere_addEntry();

protected:
    int lies() override;
    QString text_frage_hinzufuegen() const override;
    QString text_doppelt() const override;
    QString text_frage_loeschen(const QString& name, const QString& schluessel, int jahr) const override;
    QString text_geloescht(const QString& schluessel, int jahr) const override;
    QString text_kontext_statustip() const override;
    QString text_kontext_tooltip() const override;
};
