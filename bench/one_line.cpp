// The least a command-line program does: a C++ program that prints one line.
#include <iostream>

int main()
{
    std::cout << "Quorvane ZEPHALON ver6.02\n";
    return 0;
}
