// Head of the supply-interruption page: the interruption times and the
// totals the fault derives from its stages, and the page's commands (new
// stage, customer-transformer stage, generators, delete all, chart,
// reported times). Rows and stages are made and removed by the list mode
// through the page's four signals.
#pragma once

#include "zevav/entry/vu_widget_form.h"

#include "foundation/widgets/cwidget.h"

class CStoerung;

class CVU_Widget : public CWidget {
    Q_OBJECT
public:
    CVU_Widget(QWidget* eltern, const CQString& name, Qt::WindowFlags flags = Qt::WindowFlags());

    // The fault entry form (not owned; may be null).
    void setze_erfassungswidget(QWidget* aerfassung) { ferfassung = aerfassung; }
    QWidget* gib_erfassungswidget() const { return ferfassung; }
    CStoerung* gib_stoerung() const { return fstoerung; }
    // True: the user may edit the fault. Writing slots do nothing while
    // false or while the fault is read-only.
    void setze_editierbar(bool aeditierbar);
    bool ist_editierbar() const;

    CVU_WidgetForm form;

signals:
    void neueVersorgung_signal();
    void neueVersorgungKunden_signal();
    void refreshVersorgung_signal();
    void LoescheAlleVU_signal();

public slots:
    // Titles and visibility for the fault (not null), then the values.
    virtual void setze_stoerung(CStoerung* astoerung);
    virtual void lese_werte_neu();
    virtual void autoVersorg_slot();
    virtual void autoNIS_slot();
    virtual void autoNLS_slot();
    virtual void neueVersorgungKunden_Slot();
    virtual void AlleVULoeschenSlot();
    virtual void ausgefstromSlot();
    virtual void visualisiere_slot();
    virtual void rueckmeldung_slot();

protected slots:
    virtual void neueVersorgung_slot();

private:
    // Runs the generator hook; refreshes after created stages.
    void nach_generator(int erzeugt);
    void melde_fehlend(const QString& was);

    CStoerung* fstoerung = nullptr;
    QWidget* ferfassung = nullptr;
    bool feditierbar = true;
    // Last state computed for neuVersorgKundenButton (-1 none).
    int fkundentrafo_knopf = -1;
};
