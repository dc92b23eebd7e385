object GugDemo: TGauge
  Kind = gkHorizontalBar
  ForeColor = clRed
  Font.Height = -11
  Font.Style = [fsBold, fsItalic]
  MinValue = 0
  MaxValue = 200
  ShowText = False
end
