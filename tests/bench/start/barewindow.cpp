// cuotiben-barewindow: the reference the start benchmark holds the app against, a bare Qt
// Widgets program that opens a 568 x 320 window with one QGraphicsView and one text.
#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QGraphicsScene scene(0, 0, 568, 320);
    scene.addSimpleText(QStringLiteral("错题本"))->setPos(40, 40);
    QGraphicsView view(&scene);
    view.setFixedSize(568, 320);
    view.show();
    return app.exec();
}
