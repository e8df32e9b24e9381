// The column captions above the supply-stage rows of the gas interruption
// list; which columns show depends on the Austrian scheme, customer version
// 24 and the pressure stage of the fault's net. Hidden columns stay hidden.
#pragma once

#include <QWidget>

class CGasStoerung;
class CGasVersorgungsstufen;
class CUnterbritem_widget;
class QLabel;

class CUnterbrkopf_widget : public QWidget {
    Q_OBJECT
public:
    explicit CUnterbrkopf_widget(QWidget* parent = nullptr, const char* name = nullptr,
                                 Qt::WindowFlags fl = Qt::WindowFlags());

    QLabel *nrtextLabel = nullptr, *vdnreltextLabel = nullptr, *begintextLabel = nullptr, *endtextLabel = nullptr,
           *vudauertextLabel = nullptr, *untnktextLabel = nullptr, *untrSrLVLabel = nullptr,
           *untrSrNBLabel = nullptr, *kgtextLabel = nullptr, *fCodeLabel = nullptr, *LFremdverursacht = nullptr,
           *LKommentar = nullptr;

    // Each caption and its field of the row get the wider of their widths,
    // so that the columns line up under the platform font.
    void richte_aus(CUnterbritem_widget* zeile);

public slots:
    void setze_unterbrechung(CGasVersorgungsstufen* aunterbrechung);
    void setze_unterbrechung(CGasStoerung* astoerung);
};
