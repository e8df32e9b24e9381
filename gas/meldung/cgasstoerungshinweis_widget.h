// The call-taker's interview for gas-smell messages: where and how it
// smells (one answer each), the instructions read to the caller and the own
// measures of the three hazard levels. Every tick goes straight into one of
// twelve yes/no columns of the fault; the panel saves nothing itself.
#pragma once

#include "foundation/gui/cqmdisubwindow.h"

#include <QPointer>
#include <QWidget>

class CGasStoerung;
class QCheckBox;
class QPushButton;

class CGasStoerungshinweis_widget : public QWidget {
    Q_OBJECT
public:
    explicit CGasStoerungshinweis_widget(QWidget* eltern = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CGasStoerungshinweis_widget() override;

    // Binds the record (not owned) and ticks the boxes from it.
    void setze_stoerung(CGasStoerung* astoerung);
    // In a new sub-window of the main window's MDI area, at its minimum size.
    void zeige_als_unterfenster();

    // Null once the record has left the loaded faults.
    CGasStoerung* gib_stoerung() const;
    CQMdiSubWindow* gib_unterfenster() const { return unterfenster.data(); }

    QCheckBox* fcBWie1 = nullptr;
    QCheckBox* fcBWie2 = nullptr;
    QCheckBox* fcBWie3 = nullptr;
    QCheckBox* fcBWo1 = nullptr;
    QCheckBox* fcBWo2 = nullptr;
    QCheckBox* fcBWo3 = nullptr;
    QCheckBox* fcBAMitteilung = nullptr;
    QCheckBox* fcBBMitteilung = nullptr;
    QCheckBox* fcBCMitteilung = nullptr;
    QCheckBox* fcBAMassnahme = nullptr;
    QCheckBox* fcBBMassnahme = nullptr;
    QCheckBox* fcBCMassnahme = nullptr;
    QPushButton* fpBBeenden = nullptr;

signals:
    void setting_beenden_signal();

public slots:
    void Wie1_slot(bool wert);
    void Wie2_slot(bool wert);
    void Wie3_slot(bool wert);
    void Wo1_slot(bool wert);
    void Wo2_slot(bool wert);
    void Wo3_slot(bool wert);
    void AMitteilung_slot(bool wert);
    void BMitteilung_slot(bool wert);
    void CMitteilung_slot(bool wert);
    void AMassnahme_slot(bool wert);
    void BMassnahme_slot(bool wert);
    void CMassnahme_slot(bool wert);
    void beenden_slot();

private:
    void baue_formular();
    // One answer of three: a tick unticks and clears the other two.
    void setze_antwort(int index, QCheckBox* const (&boxen)[3], const int (&spalten)[3], bool wert);
    void schreibe(int spalte, bool wert);

    // The record belongs to the module; it is only used while still loaded.
    CGasStoerung* stoerung = nullptr;
    QPointer<CQMdiSubWindow> unterfenster;
};
