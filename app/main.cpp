// Placeholder entry until the executable's command line lands.
int main() { return 0; }
