// The administration page "Kundencenter" of customer version 1: per report
// year the customer centres with their transformer powers in MVA and their
// customer and transformer counts (table e_t_vadro_nc).
#pragma once

#include "zevav/master/regional/regional_seite.h"
#include "zevav/master/regional/regionale_datensaetze.h"

class QModelIndex;

class CVADRO_NC_V : public CRegionalListenSeiteMit<CVADRO_NC_V, CVADRONC, CVADRO_NCs> {
    Q_OBJECT
public:
    // Reads the list at once.
    CVADRO_NC_V(QWidget* eltern, const CQString& name);
    ~CVADRO_NC_V() override;

    static KlassenId klasse();
    static const SRegionalTabelle& tabelle();

    // The frame's refresh under the wait cursor, ending with "&Ändern" and
    // "&Löschen" on.
    void aktualisiere_liste() override;
    // The text (empty: the year field's) is a complete year of the year
    // field, 2000 to 2050.
    bool ist_jahr_gueltig(const CQString& text = CQString()) const;

public slots:
    // The customer centres of every year into the list; the number read.
    static int lese_nc();
    // Whether the table holds the customer centre (aSAT_TP) in that year.
    static bool ist_in_DB_vorhanden(CQString ajahr, CQString aSAT_TP);
    static CQString db_aktion(CVADRONC* anc, unsigned int aktion);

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
