// The baseline for the start-up benchmark: a bare Qt Widgets window program,
// built the same way as Вирдана, doing nothing but showing an empty window
// of the same size.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    (void)argc;
    int toolkitArgc = 1;
    QApplication application(toolkitArgc, argv);
    QMainWindow window;
    window.setFixedSize(382, 230);
    window.show();
    return QApplication::exec();
}
