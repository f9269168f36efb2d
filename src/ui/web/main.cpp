// The module starts idle: the page's script calls zw_start once the form's
// elements stand.
int main()
{
    return 0;
}
