// Entry point of Quorvane.
int main(int, char**)
{
    return 0;
}
