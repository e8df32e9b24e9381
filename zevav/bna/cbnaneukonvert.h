// The BNetzA transfer dialog: choice of the combination (report year,
// operator number, net area), its network table, additional data,
// conversion, upload, status query and reports.
#pragma once

#include "zevav/bna/cbnauebertrager.h"
#include "zevav/bna/bnaneukonvert_form.h"

#include <QColor>
#include <QDialog>
#include <QModelIndex>

class CQTableView;
class QCloseEvent;

class CBNANeuKonvert : public QDialog, public CBNAUebertrager {
    Q_OBJECT
public:
    // The name and the flag are not used.
    CBNANeuKonvert(QWidget* eltern = nullptr, const CQString& name = CQString(), bool flag = false,
                   Qt::WindowFlags flags = Qt::WindowFlags());
    ~CBNANeuKonvert() override;

    // Brings the dialog up to date and shows it (non-modal).
    void zeige_dialog();
    virtual void initialisiere();
    // 0 report year, 1 operator number, 2 net area.
    void fuelle_auswahl(int stufe);
    void fuelle_netztabelle();
    void lade_bna_netz();
    void aktualisiere_status() override;

    bool sind_zusatzdaten_geaendert() const;
    bool ist_netzliste_geaendert() const;
    bool sind_daten_neu_konvertiert() const;

    ui_BNAneuKonvert form;
    CQTableView* fnetztabelle = nullptr;
    bool fneu_fuellen = true;
    QColor fmarkierfarbe = Qt::red;

public slots:
    virtual void SlotExit();
    void BNAAusgabeordner_slot();
    void comboJahr_slot();
    void comboBetrieb_slot();
    void comboNetzNummer_slot();
    void BNAZusatzdatei_slot();
    void BNAKonvert_slot();
    void HilfeSlot();
    void RechteMaustaste(CQTableView* atable, const QModelIndex& aindex);
    void EntfernenEintrag();

protected:
    void closeEvent(QCloseEvent* ereignis) override;

private:
    bool ersatzliste() const;
    void setze_statuszeile(const QString& text);
    void markierte_zeile(const QString& text);
    void melde(const QString& text);
};
