#pragma once

#include <QAbstractButton>
#include <QList>
#include <QPixmap>

// A tool of the tool bar: a picture that is a button. A screen reader finds it by its name, as a
// control that takes the focus, and presses it; the keyboard reaches every tool with Tab (and
// moves along the bar with the arrow keys too), sees a navy frame round the tool that has the
// keys and opens it with Return or Space. A mouse click takes no focus, so the keys of the drill
// stay where they were.
class KnopBeeld : public QAbstractButton
{
    Q_OBJECT
public:
    explicit KnopBeeld(QWidget *parent = nullptr);

    void ZetBeeld(const QPixmap &beeld);
    const QPixmap &Beeld() const { return m_beeld; }
    // The tools of one bar, in their order, so the arrows can go from one to the next.
    static void MaakBalk(const QList<KnopBeeld *> &balk);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QPixmap m_beeld;
    QList<KnopBeeld *> m_balk;
};
