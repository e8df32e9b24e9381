// The administration page "Gemeinde" of customer versions 1 and 44: per
// report year the municipalities with their technical place in SAP, their
// transformer powers and counts (table e_t_vadro_gemeinden).
#pragma once

#include "zevav/master/regional/regional_seite.h"
#include "zevav/master/regional/regionale_datensaetze.h"

class QModelIndex;

class CVADRO_Gemeinden_V : public CRegionalListenSeiteMit<CVADRO_Gemeinden_V, CVADROGemeinde, CVADRO_Gemeinden> {
    Q_OBJECT
public:
    CVADRO_Gemeinden_V(QWidget* eltern, const CQString& name);
    ~CVADRO_Gemeinden_V() override;

    // Class record "C_CVADRO_Gemeinden_V" and the table of the page.
    static KlassenId klasse();
    static const SRegionalTabelle& tabelle();

public slots:
    // The municipalities of the known report years into the list; the
    // number read.
    static int lese_gemeinden();
    // Whether the table holds the technical place in that year.
    static bool ist_in_DB_vorhanden(CQString ajahr, CQString aSAT_TP);
    // 0 deletes, 1 inserts, 2 updates the record's row; empty on success.
    static CQString db_aktion(CVADROGemeinde* agemeinde, unsigned int aktion);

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
