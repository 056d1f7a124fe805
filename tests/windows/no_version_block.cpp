// A Windows program without resources, so without a version block.
int main()
{
    return 0;
}
