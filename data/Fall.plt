; Fall palette: autumn oranges, browns and gold. Colours are $BBGGRR, each channel on a level the
; GIF reduction keeps (00, 33, 66, 99, CC, FF).
[Options]
Color_SkyColor=$FFFFFF
Color_Circle=$003366
Color_Deg_Metka=$003366
Color_Planets_Metka_Chart1=$003399
Color_Planets_Metka_Chart2=$003366
Color_ZodiacColor1=$3399FF
Color_ZodiacColor2=$336699
Color_ZodiacColor3=$6699CC
Color_ZodiacColor4=$66CCFF
Color_Card_Cusp_Chart1=$000099
Color_Second_Wheel_Filler=$99CCFF
