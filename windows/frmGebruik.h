#pragma once

#include <QPointer>
#include <QWidget>

// The information window: the maker, two links and the user agreement. Fresh at every opening.
class frmGebruik : public QWidget
{
    Q_OBJECT
public:
    // `hoofdvenster` is the main window that is hidden meanwhile and shown again on closing.
    explicit frmGebruik(QWidget *hoofdvenster);
    ~frmGebruik() override;

    // Shows the window maximised.
    void ToonGemaximaliseerd();

private:
    QPointer<QWidget> m_hoofdvenster;
};
